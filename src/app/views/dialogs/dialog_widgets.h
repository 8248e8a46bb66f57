#pragma once

#include <QColor>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace sarnel {

class ModalOverlay;
struct ThemeData;

// The pieces the dialogs are made of, in the Material look of the theme.

// A raised surface with rounded corners, the frame of a dialog or a sheet.
// `roundBottom` false rounds only the top corners (a sheet).
class DialogSurface : public QFrame {
public:
    DialogSurface(const ThemeData& theme, int radius, bool roundBottom = true, QWidget* parent = nullptr);

    // The colour of dialogs and menus in `theme`.
    static QColor color(const ThemeData& theme);
};

// Lays the surface of an alert dialog (360 wide, corners of 28) over
// `overlay` and returns its column, with margins of 24, to be filled.
QVBoxLayout* addAlertSurface(ModalOverlay* overlay);

// A button of a dialog's action row: plain text, or filled with `fill`.
class DialogButton : public QPushButton {
public:
    enum class Kind { text, filled };
    DialogButton(const QString& label, Kind kind, const QColor& textColor, const QColor& fill = QColor(),
                 QWidget* parent = nullptr);
};

// Puts `buttons` at the end of a dialog's `column`: in a row at the right, or,
// when their labels are too long for one row of the column's width (a
// language that says more), one above the other at the right, the last (the
// main answer) on top. `column` belongs to a widget of fixed width.
void addActionButtons(QVBoxLayout* column, const QList<QPushButton*>& buttons);

// The scrolling part of a dialog, `width` wide: as high as its content wants,
// and scrolling when the dialog gets less room than that.
class DialogScrollBody : public QScrollArea {
public:
    DialogScrollBody(QWidget* content, int width, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_width;
};

// A label with the given pixel size, weight and colour, word-wrapped.
QLabel* dialogLabel(const QString& text, int pixelSize, QFont::Weight weight, const QColor& color,
                    QWidget* parent = nullptr);

// `color` as a style sheet colour.
QString cssColor(const QColor& color);

}  // namespace sarnel
