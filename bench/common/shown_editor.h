#pragma once

#include <QTemporaryDir>
#include <QWidget>

#include "app/sarnel_app.h"

// The editor's window as a person sees it, 1200 by 800, with a settings file
// of its own. Made after the QApplication.
struct ShownEditor {
    QTemporaryDir dir;
    SarnelApp app{dir.filePath(QStringLiteral("settings.ini"))};

    ShownEditor() {
        app.show();
        app.window()->resize(1200, 800);
    }
};
