/*
 * Turns resolved text styles into fonts, metrics and small ids, and cuts or joins the style pieces
 * that name them. Interning gives each new style the next index and a layout id, by which shape
 * keys and joined pieces treat paint-only variants as one. Fonts are made from the same table, on
 * demand, and then reused by id.
 */
#include "vertical_text/base/run_style.h"

#include <algorithm>

namespace sarnel {

QFont runFont(const TextStyle& style) {
    // Glyphs of vertical text are turned a quarter, so hinting along the
    // horizontal axis of the font only distorts them; unhinted advances also
    // come straight from the font's tables instead of from loading every glyph.
    QFont font = style.toFont();
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

RunStyle::RunStyle(TextStyle resolved) : style(std::move(resolved)) {
    const QFontMetricsF metrics(runFont(style));
    unscaledAscent = metrics.ascent();
    ascent = metrics.ascent();
    descent = metrics.descent();
    // With ascent 12, descent 4, font size 14 and height 2, the line is 28 thick: ascent becomes
    // 21 and descent 7. Metrics that sum to zero stay as they are, as there is no proportion to
    // share by.
    if (style.height) {
        lineThickness = style.fontSize.value_or(14.0) * *style.height;
        if (ascent + descent > 0) {
            const double scaledAscent = *lineThickness * ascent / (ascent + descent);
            descent = *lineThickness - scaledAscent;
            ascent = scaledAscent;
        }
    }
}

RunFonts::Entry& RunFonts::entry(int styleId) {
    m_thread.check("RunFonts::entry");
    std::unique_ptr<Entry>& entry = m_entries[styleId];
    if (!entry) entry = std::make_unique<Entry>(runFont(m_styles.at(styleId).style));
    return *entry;
}

RunStyleTable::RunStyleTable(const RunStyleTable& other) {
    m_styles.reserve(other.m_styles.size());
    for (const auto& style : other.m_styles) m_styles.push_back(std::make_unique<RunStyle>(*style));
}

int RunStyleTable::intern(const TextStyle& resolved) {
    m_thread.check("RunStyleTable::intern");
    std::optional<int> layoutId;
    for (std::size_t i = 0; i < m_styles.size(); ++i) {
        const RenderComparison comparison = m_styles[i]->style.compareTo(resolved);
        if (comparison <= RenderComparison::metadata) return int(i);
        // The search goes on after a paint-only match, since a later style may match fully and its
        // id must then be reused. The copied layoutId already names the first style of its group.
        if (comparison == RenderComparison::paint && !layoutId) layoutId = m_styles[i]->layoutId;
    }
    m_styles.push_back(std::make_unique<RunStyle>(resolved));
    const int id = int(m_styles.size() - 1);
    m_styles.back()->layoutId = layoutId.value_or(id);
    return id;
}

TextStyle scaledTextStyle(TextStyle style, double factor) {
    if (factor == 1.0) return style;
    // Unset fields stay unset, and height needs no scaling because it multiplies the font size.
    if (style.fontSize) *style.fontSize *= factor;
    if (style.letterSpacing) *style.letterSpacing *= factor;
    if (style.wordSpacing) *style.wordSpacing *= factor;
    return style;
}

std::vector<StylePiece> piecesBetween(std::span<const StylePiece> pieces, int start, int end) {
    std::vector<StylePiece> result;
    int pieceStart = 0;
    for (const StylePiece& piece : pieces) {
        const int pieceEnd = pieceStart + piece.length;
        const int from = std::max(start, pieceStart);
        const int to = std::min(end, pieceEnd);
        // For pieces of 3 and 4 units and the range [2, 5), this keeps 1 unit of the first and 2
        // of the second.
        if (from < to) {
            if (!result.empty() && result.back().styleId == piece.styleId) {
                result.back().length += to - from;
            } else {
                result.push_back({to - from, piece.styleId});
            }
        }
        pieceStart = pieceEnd;
        if (pieceStart >= end) break;
    }
    if (result.empty() && !pieces.empty()) {
        // An empty text (a lone line feed) keeps the style it was written in.
        int pieceStart2 = 0;
        for (const StylePiece& piece : pieces) {
            if (start >= pieceStart2 && start < pieceStart2 + piece.length) return {{0, piece.styleId}};
            pieceStart2 += piece.length;
        }
        // A start at or past the end of the text takes the last style.
        return {{0, pieces.back().styleId}};
    }
    return result;
}

StylePieces layoutPieces(std::span<const StylePiece> pieces, const RunStyleTable& styles) {
    StylePieces result;
    for (const StylePiece& piece : pieces) {
        // Compares layout ids, not style ids as piecesBetween does.
        if (!result.empty() && styles.at(result.back().styleId).layoutId == styles.at(piece.styleId).layoutId) {
            result.back().length += piece.length;
        } else {
            result.push_back(piece);
        }
    }
    return result;
}

}  // namespace sarnel
