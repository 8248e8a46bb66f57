#pragma once

#include <QGuiApplication>

#include "app/core/font_setup.h"

namespace sarnel {

// For targets that lay text out: a GUI application on Qt's offscreen
// platform with the editor's fonts. Never destroyed: at exit Qt's own
// globals are gone before static objects.
inline void startGuiForFuzzing(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    setUpFonts();
}

}  // namespace sarnel
