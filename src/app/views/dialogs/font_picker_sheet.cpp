/*
 * Shows a sheet of fonts at the bottom of the window and returns the family of the row that was
 * clicked. families() fixes the order of the rows, and a row's index in that list is the overlay's
 * answer. create() builds one FontRow for each family, and show() calls families() again with the
 * same flag to turn the answer back into a name. The list must therefore come out the same in both
 * calls.
 */
#include "app/views/dialogs/font_picker_sheet.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/dialogs/modal_overlay.h"
#include "app/views/material_icon.h"

namespace sarnel {

namespace {

const QColor kCheckBlue = QColor::fromRgba(0xFF2196F3);
constexpr int kRowHeight = 56;

// One row of the picker: the font's name written in that font, and a check
// mark at the end when it is the editor's font.
class FontRow : public QAbstractButton {
public:
    FontRow(const QString& title, const QString& family, bool checked, QWidget* parent = nullptr)
        : QAbstractButton(parent), m_family(family) {
        setText(title);
        setCheckable(false);
        // The mark is a property of its own and not the button's checked state, so a click never
        // changes it.
        setProperty("marked", checked);
        setFixedHeight(kRowHeight);
        setCursor(Qt::PointingHandCursor);
        // Strong focus includes Tab focus, which ModalOverlay requires of a widget before it moves
        // the focus there. WA_Hover repaints the row when the pointer enters or leaves, which the
        // tint in paintEvent() depends on.
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
    }

    bool isMarked() const { return property("marked").toBool(); }

protected:
    void paintEvent(QPaintEvent*) override {
        const ColorScheme& s = themeOf(this).colorScheme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (isDown() || underMouse() || hasFocus()) {
            QColor overlay = s.onSurface;
            // A press gives the stronger tint, even though the pointer is over the row at the same
            // time.
            overlay.setAlphaF(isDown() ? 0.12f : 0.08f);
            painter.fillRect(rect(), overlay);
        }
        QFont font(m_family);
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(s.onSurface);
        // The 56 at the right is the check mark's 24 with 16 on each side. It is kept free in
        // unmarked rows too, so the names have the same room in all rows.
        painter.drawText(rect().adjusted(16, 0, -56, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
        if (isMarked()) {
            const QPixmap check = materialIcon(QStringLiteral("check"), kCheckBlue, 24).pixmap(24, 24);
            // In a row 56 high the mark sits (56 - 24) / 2 = 16 from the top.
            painter.drawPixmap(width() - 16 - 24, (height() - 24) / 2, check);
        }
    }
    QSize sizeHint() const override { return {240, kRowHeight}; }

private:
    QString m_family;
};

}  // namespace

QStringList FontPickerSheet::families(bool isMenksoftCode) {
    // Works on a copy, so the shared list of standard fonts stays as it is. The Menksoft font goes
    // last, which leaves the indexes of the standard fonts the same with and without it.
    QStringList list = EditorProvider::standardFonts;
    if (isMenksoftCode) list << EditorProvider::menksoftFont;
    return list;
}

// Returns the sheet unopened, as a child of `window`. A press on the scrim closes it without a
// choice.
ModalOverlay* FontPickerSheet::create(QWidget* window, const QString& effectiveFont, bool isMenksoftCode) {
    const ThemeData& theme = themeOf(window);
    auto* overlay = new ModalOverlay(window, ModalOverlay::Placement::bottomSheet, true);
    overlay->setObjectName(QStringLiteral("FontPickerSheet"));
    auto* surface = new DialogSurface(theme, 28, false);
    auto* column = new QVBoxLayout(surface);
    // No side margins, so the tint of a row and the divider run the full width; the rows indent
    // their own text.
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(0);
    auto* heading = dialogLabel(tr("选择字体"), 16, QFont::Bold, theme.colorScheme.onSurface);
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    column->addSpacing(16);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(cssColor(theme.dividerColor)));
    column->addWidget(divider);

    const QStringList rows = families(isMenksoftCode);
    for (int i = 0; i < rows.size(); ++i) {
        const QString& family = rows.at(i);
        const bool menksoft = family == EditorProvider::menksoftFont;
        // The Menksoft row is the editor's font whenever it is shown.
        auto* row = new FontRow(menksoft ? QStringLiteral("Menksoft Hara") : family, family,
                                menksoft || family == effectiveFont);
        row->setObjectName(family);
        // The index is captured by value, so each row keeps its own after the loop has moved on.
        QObject::connect(row, &QAbstractButton::clicked, overlay, [overlay, i] { overlay->done(i); });
        column->addWidget(row);
    }
    overlay->setContent(surface);
    return overlay;
}

std::optional<QString> FontPickerSheet::show(QWidget* window, const QString& effectiveFont, bool isMenksoftCode) {
    const int answer = ModalOverlay::execOnce(create(window, effectiveFont, isMenksoftCode));
    const QStringList rows = families(isMenksoftCode);
    // Turns away an answer that is not a row: with four rows, only 0 to 3 name a family. The sheet
    // is already deleted here, so the name comes from the fresh list and not from the row.
    if (answer < 0 || answer >= rows.size()) return std::nullopt;
    return rows.at(answer);
}

}  // namespace sarnel
