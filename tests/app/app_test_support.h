#pragma once

#include <QSignalSpy>

#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"

// Waits until `app` has loaded its stored settings, which it does once the
// event loop runs; false when that takes longer than two seconds.
inline bool settingsLoaded(SarnelApp& app) {
    QSignalSpy loaded(&app.settings(), &SettingsProvider::loaded);
    return loaded.wait(2000);
}
