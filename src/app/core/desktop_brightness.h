#pragma once

#include "app/core/app_theme.h"

namespace sarnel {

// The desktop's light or dark preference as Qt reports it: its colour scheme
// where Qt knows one, else the brightness of the platform's own palette, read
// beneath whatever palette the program has set (which stays as it was).
Brightness desktopBrightness();

}  // namespace sarnel
