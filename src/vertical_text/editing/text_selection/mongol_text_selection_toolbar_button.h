#pragma once

#include <QAbstractButton>
#include <QString>

namespace sarnel {

// A button of the vertical selection toolbar: a Material icon (24 pixels)
// with padding above and below, white on a dark theme and nearly black on a
// light one. It never takes the keyboard focus.
class MongolTextSelectionToolbarButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kIconSize = 24.0;
    static constexpr double kWidth = 48.0;
    static constexpr double kOuterPadding = 14.5;
    static constexpr double kInnerPadding = 9.5;

    // Padding above (top) and below (bottom) a button; no padding at the sides.
    struct Padding {
        double top = 0;
        double bottom = 0;
        bool operator==(const Padding&) const = default;
    };

    MongolTextSelectionToolbarButton(QString icon, Padding padding, QWidget* parent = nullptr);

    // 14.5 at the ends of the column, 9.5 between buttons.
    static Padding getPadding(int index, int count);

    const QString& iconName() const { return m_icon; }
    void setIconName(const QString& icon);
    const Padding& padding() const { return m_padding; }
    // The icon's colour for the widget's theme.
    QColor iconColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    Padding m_padding;
};

}  // namespace sarnel
