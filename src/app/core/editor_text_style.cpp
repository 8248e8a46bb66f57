/*
 * Fills a text style from the caller's font, size and line height, adding a fixed list of fallback
 * families and a colour that depends on the brightness alone.
 */
#include "app/core/editor_text_style.h"

#include <QStringList>

namespace sarnel {

TextStyle editorTextStyle(const QString& fontFamily, double fontSize, double lineHeight, Brightness brightness) {
    TextStyle style;
    style.fontFamily = fontFamily;
    style.fontFamilyFallback = {QStringLiteral("PingFang SC"), QStringLiteral("Microsoft YaHei"),
                                QStringLiteral("SimSun"), QStringLiteral("sans-serif")};
    style.fontSize = fontSize;
    style.height = lineHeight;
    style.color = AppTheme::editorTextColor(brightness);
    return style;
}

}  // namespace sarnel
