#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// An icon of the Material icon font, drawn from its ligature name ("add", "menu").
QIcon materialIcon(const QString& name, const QColor& color, int pixelSize = 24);
