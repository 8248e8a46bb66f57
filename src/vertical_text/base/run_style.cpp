#include "vertical_text/base/run_style.h"

namespace {

// Glyphs of vertical text are turned a quarter, so hinting along the
// horizontal axis of the font only distorts them; unhinted advances also come
// straight from the font's tables instead of from loading every glyph.
QFont unhinted(QFont font) {
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

RunStyle::RunStyle(TextStyle resolved)
    : style(std::move(resolved)), font(unhinted(style.toFont())), metrics(font) {
    if (style.height) lineThickness = style.fontSize.value_or(14.0) * *style.height;
}

int RunStyleTable::intern(const TextStyle& resolved) {
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        if (m_styles[i]->style.compareTo(resolved) <= RenderComparison::metadata) return int(i);
    }
    m_styles.push_back(std::make_unique<RunStyle>(resolved));
    return int(m_styles.size() - 1);
}

TextStyle scaledTextStyle(TextStyle style, double factor) {
    if (factor == 1.0) return style;
    if (style.fontSize) *style.fontSize *= factor;
    if (style.letterSpacing) *style.letterSpacing *= factor;
    if (style.wordSpacing) *style.wordSpacing *= factor;
    return style;
}
