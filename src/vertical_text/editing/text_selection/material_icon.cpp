/*
 * Paints glyphs of the Material Icons font by ligature name, either straight into a caller's
 * painter or onto a transparent pixmap that becomes a QIcon.
 */
#include "vertical_text/editing/text_selection/material_icon.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace sarnel {

void drawMaterialIcon(QPainter& painter, const QString& name, const QRectF& box, const QColor& color) {
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(int(box.height()));
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignCenter, name);
    painter.restore();
}

QIcon materialIcon(const QString& name, const QColor& color, int pixelSize) {
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // Physical pixels back the logical size: 24 at a ratio of 2 allocates 48 x 48, still drawn as
    // a 24 x 24 box.
    QPixmap pixmap(QSize(pixelSize, pixelSize) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawMaterialIcon(painter, name, QRectF(0, 0, pixelSize, pixelSize), color);
    return QIcon(pixmap);
}

}  // namespace sarnel
