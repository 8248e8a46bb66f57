#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace sarnel {

// Draws the Material icon `name` (its ligature name: "add", "content_copy")
// centred in `box`, as large as the box is tall.
void drawMaterialIcon(QPainter& painter, const QString& name, const QRectF& box, const QColor& color);

// An icon of the Material icon font, drawn from its ligature name ("add", "menu").
QIcon materialIcon(const QString& name, const QColor& color, int pixelSize = 24);

}  // namespace sarnel
