/*
 * Asks Qt for the desktop's colour scheme first and, where that is unknown or Qt is older than
 * 6.5, briefly swaps the application's palette to read the platform's.
 */
#include "app/core/desktop_brightness.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

namespace sarnel {

Brightness desktopBrightness() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
        case Qt::ColorScheme::Dark: return Brightness::dark;
        case Qt::ColorScheme::Light: return Brightness::light;
        default: break;
    }
#endif
    // A palette that sets no role resolves wholly to the platform's.
    const QPalette own = QGuiApplication::palette();
    QPalette platform(Qt::black);
    platform.setResolveMask(0);
    QGuiApplication::setPalette(platform);
    const bool dark = QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
    // The colour has to be read before this puts the program's palette back.
    QGuiApplication::setPalette(own);
    return dark ? Brightness::dark : Brightness::light;
}

}  // namespace sarnel
