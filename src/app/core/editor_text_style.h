#pragma once

#include <QString>

#include "app/core/app_theme.h"
#include "vertical_text/base/text_style.h"

namespace sarnel {

// The style the document is shown in: its font family with the Chinese
// fallbacks, the chosen size and line height (a multiple of the size), and the
// theme's editor text colour. Shared by the editor, read mode, the picture
// export and sarnel-render, so that all draw the text alike.
TextStyle editorTextStyle(const QString& fontFamily, double fontSize, double lineHeight, Brightness brightness);

}  // namespace sarnel
