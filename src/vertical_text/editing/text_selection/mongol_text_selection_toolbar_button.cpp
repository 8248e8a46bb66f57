/*
 * Draws one icon of the toolbar column between two paddings, with a faint disc behind it while the
 * button is hovered or pressed. The padding given at construction decides both the height that
 * sizeHint() reports and the spot where paintEvent() puts the icon, so a change to one has to be
 * matched in the other. The icon name doubles as the accessible name.
 */
#include "vertical_text/editing/text_selection/mongol_text_selection_toolbar_button.h"

#include <QPainter>
#include <cmath>

#include "vertical_text/editing/text_selection/material_icon.h"

namespace sarnel {

MongolTextSelectionToolbarButton::MongolTextSelectionToolbarButton(QString icon, Padding padding, QWidget* parent)
    : QAbstractButton(parent), m_icon(std::move(icon)), m_padding(padding) {
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint on enter and leave, which the underMouse() test in paintEvent() depends on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
    setAccessibleName(m_icon);
}

// With count 3 the paddings are 14.5/9.5, 9.5/9.5 and 9.5/14.5; a lone button is both first and
// last and gets 14.5 twice.
MongolTextSelectionToolbarButton::Padding MongolTextSelectionToolbarButton::getPadding(int index, int count) {
    const bool first = index == 0;
    const bool last = index == count - 1;
    return {first ? kOuterPadding : kInnerPadding, last ? kOuterPadding : kInnerPadding};
}

void MongolTextSelectionToolbarButton::setIconName(const QString& icon) {
    if (m_icon == icon) return;
    m_icon = icon;
    setAccessibleName(m_icon);
    update();
}

QColor MongolTextSelectionToolbarButton::iconColor() const {
    const bool dark = palette().color(QPalette::Window).lightnessF() < 0.5;
    if (dark) return Qt::white;
    QColor color(Qt::black);
    color.setAlphaF(0.87f);
    return color;
}

QSize MongolTextSelectionToolbarButton::sizeHint() const {
    // An end button is 14.5 + 24 + 9.5 = 48 high, an inner one 43 and a lone one 53.
    return {int(kWidth), int(std::ceil(m_padding.top + kIconSize + m_padding.bottom))};
}

void MongolTextSelectionToolbarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = iconColor();
    if (isDown() || underMouse()) {
        // The state layer of an icon button: the icon colour, faint.
        QColor layer = color;
        layer.setAlphaF(isDown() ? 0.12f : 0.08f);
        const double diameter = std::min(double(width()), kIconSize + 16);
        const QPointF centre(width() / 2.0, m_padding.top + kIconSize / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(layer);
        painter.drawEllipse(centre, diameter / 2, diameter / 2);
    }
    const QRectF iconBox((width() - kIconSize) / 2, m_padding.top, kIconSize, kIconSize);
    drawMaterialIcon(painter, m_icon, iconBox, color);
}

}  // namespace sarnel
