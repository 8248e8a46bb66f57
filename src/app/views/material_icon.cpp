/*
 * Draws a named icon from the Material Icons font into a transparent square pixmap and wraps it as
 * an icon.
 */
#include "app/views/material_icon.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

QIcon materialIcon(const QString& name, const QColor& color, int pixelSize) {
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // Sized in device pixels but drawn in logical ones: 24 at a ratio of 2 gives 48 by 48 pixels.
    QPixmap pixmap(QSize(pixelSize, pixelSize) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(color);
    // The font's ligatures turn the written name into its glyph.
    painter.drawText(QRect(0, 0, pixelSize, pixelSize), Qt::AlignCenter, name);
    return QIcon(pixmap);
}
