#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"

namespace sarnel {

// Waits until `app` has loaded its stored settings, which it does once the
// event loop runs; false when that takes longer than two seconds.
inline bool settingsLoaded(SarnelApp& app) {
    QSignalSpy loaded(&app.settings(), &SettingsProvider::loaded);
    return loaded.wait(2000);
}

// Waits for the stored settings, then shows the window at `size` and makes it
// the active one; false when either takes too long.
inline bool showActive(SarnelApp& app, QSize size) {
    if (!settingsLoaded(app)) return false;
    app.show();
    app.window()->resize(size);
    QApplication::setActiveWindow(app.window());
    return QTest::qWaitForWindowActive(app.window());
}

// Types `text` as key presses that carry it, the way a keyboard layout delivers letters.
inline void typeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

}  // namespace sarnel
