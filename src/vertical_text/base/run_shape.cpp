#include "vertical_text/base/run_shape.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextCharFormat>
#include <algorithm>
#include <atomic>
#include <vector>

#include "vertical_text/base/glyph_orientation.h"
#include "vertical_text/base/vertical_glyph_metrics.h"

namespace sarnel {

namespace {

// Atomic, so that shapes made on several threads at once still get different ids.
std::atomic<std::uint64_t> nextId = 1;

QList<QTextLayout::FormatRange> formatRanges(std::span<const StylePiece> pieces, RunFonts& fonts,
                                             int textLength) {
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    for (const StylePiece& piece : pieces) {
        const RunStyle& style = fonts.styles().at(piece.styleId);
        QTextLayout::FormatRange range;
        range.start = start;
        // Pieces may reach past the text, so the last is cut: pieces of 5 and 4 over 8 characters
        // give ranges 0 to 5 and 5 to 8.
        range.length = std::min(piece.length, textLength - start);
        range.format.setFont(fonts.font(piece.styleId));
        if (style.style.color) range.format.setForeground(*style.style.color);
        if (style.style.decorationColor) range.format.setUnderlineColor(*style.style.decorationColor);
        if (range.length > 0) ranges << range;
        start += piece.length;
        if (start >= textLength) break;
    }
    return ranges;
}

}  // namespace

RunShape::RunShape(QString text, std::span<const StylePiece> pieces, RunFonts& fonts, bool upright)
    : m_id(nextId++), m_text(std::move(text)) {
    // The order matters: the vertical metrics are read from the stored pieces, and measureUpright
    // falls back on the ascent when there are no glyphs.
    setPieces(pieces);
    takeVerticalMetrics(fonts.styles());
    if (upright) {
        measureUpright(pieces, fonts);
    } else if (m_pieceCount == 1) {
        // One font: its advance is what a one-line layout would report, at a
        // fraction of the cost.
        m_width = fonts.metrics(m_firstPiece.styleId).horizontalAdvance(m_text);
    } else {
        std::unique_ptr<QTextLayout> layout = createLayout(pieces, fonts);
        m_width = layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
    }
}

RunShape::RunShape(double width, std::span<const StylePiece> pieces, const RunStyleTable& styles)
    : m_id(nextId++), m_width(width) {
    setPieces(pieces);
    takeVerticalMetrics(styles);
}

void RunShape::setPieces(std::span<const StylePiece> pieces) {
    m_pieceCount = int(pieces.size());
    if (!pieces.empty()) m_firstPiece = pieces.front();
    if (pieces.size() > 1) {
        m_allPieces = std::make_unique<StylePiece[]>(pieces.size());
        std::copy(pieces.begin(), pieces.end(), m_allPieces.get());
    }
}

void RunShape::takeVerticalMetrics(const RunStyleTable& styles) {
    for (const StylePiece& piece : pieces()) {
        const RunStyle& style = styles.at(piece.styleId);
        // The maxima are taken separately, so mixed styles can be thicker than each alone: 12 + 3
        // and 10 + 5 make 12 + 5 = 17.
        m_ascent = std::max(m_ascent, style.ascent);
        m_descent = std::max(m_descent, style.descent);
        m_unscaledAscent = std::max(m_unscaledAscent, float(style.unscaledAscent));
    }
}

namespace {

// Whether `font` has every code point of `text`.
bool covers(const QRawFont& font, QStringView text) {
    for (const char32_t c : text.toUcs4()) {
        if (!font.supportsCharacter(c)) return false;
    }
    return true;
}

// The font that stands `text` (one cluster of punctuation that takes
// vertical forms) in those forms: `chosen`, the one Qt lays it out in, when
// it has them, else the first family of `font` and its fallbacks that has the
// whole cluster and vertical forms for it, as the CJK font has for a full
// stop that the Mongolian font draws only across. Its glyphs in those forms
// go to `forms`; an invalid font when none has them. Ideographs, kana, emoji
// and the other clusters that simply stand keep their glyphs.
QRawFont verticalFormFont(const QRawFont& chosen, const QList<quint32>& glyphs, const QFont& font,
                          QStringView text, QList<quint32>& forms) {
    forms.clear();
    if (glyphOrientation(text) == GlyphOrientation::upright) return {};
    forms = verticalForms(chosen, text);
    if (!forms.isEmpty() && forms.size() == glyphs.size() && forms != glyphs) return chosen;
    forms.clear();
    for (const QString& family : font.families()) {
        for (const QString& candidate : QStringList{family} + QFont::substitutes(family)) {
            if (candidate == chosen.familyName()) continue;
            QFont other = font;
            other.setFamilies({candidate});
            const QRawFont raw = QRawFont::fromFont(other);
            if (!raw.isValid() || raw.familyName() != candidate || !covers(raw, text)) continue;
            forms = verticalForms(raw, text);
            if (!forms.isEmpty() && forms != raw.glyphIndexesForString(text.toString())) return raw;
        }
    }
    forms.clear();
    return {};
}

}  // namespace

void RunShape::measureUpright(std::span<const StylePiece> pieces, RunFonts& fonts) {
    const std::unique_ptr<QTextLayout> layout = createLayout(pieces, fonts);
    double advance = layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
    const QList<QGlyphRun> runs = layout->glyphRuns();
    auto upright = std::make_unique<Upright>();
    std::vector<VerticalGlyphMetrics> metrics;
    if (runs.size() == 1) {
        // One font draws the cluster: it may draw it in vertical forms, of
        // its own or of a fallback font, and at its own size.
        QRawFont font = runs.front().rawFont();
        const QList<quint32> glyphs = runs.front().glyphIndexes();
        QList<quint32> forms;
        if (const QRawFont formFont = verticalFormFont(font, glyphs, fonts.font(m_firstPiece.styleId), m_text, forms);
            formFont.isValid()) {
            font = formFont;
            upright->family = font.familyName();
            upright->forms = forms;
            advance = 0;
            for (const QPointF& glyphAdvance : font.advancesForGlyphIndexes(forms)) advance += glyphAdvance.x();
        }
        upright->scale = float(bitmapGlyphScale(font));
        for (const quint32 glyph : upright->forms.isEmpty() ? glyphs : upright->forms) {
            VerticalGlyphMetrics glyphMetrics = verticalGlyphMetrics(font, glyph);
            glyphMetrics.advance *= upright->scale;
            glyphMetrics.baseline *= upright->scale;
            metrics.push_back(glyphMetrics);
        }
    } else {
        for (const QGlyphRun& run : runs) {
            for (const quint32 glyph : run.glyphIndexes()) metrics.push_back(verticalGlyphMetrics(run.rawFont(), glyph));
        }
    }
    if (upright->forms.isEmpty() && glyphOrientation(m_text) == GlyphOrientation::verticalFormOrRotated) {
        m_width = advance;  // no font stands it: turned with the line after all
        return;
    }
    advance *= upright->scale;
    // The glyphs share one baseline, placed so that no glyph starts above the
    // shape's top; the shape ends where the last of them ends.
    double baseline = metrics.empty() ? m_ascent : 0;
    double length = metrics.empty() ? advance : 0;
    for (const VerticalGlyphMetrics& glyph : metrics) baseline = std::max(baseline, glyph.baseline);
    for (const VerticalGlyphMetrics& glyph : metrics) length = std::max(length, baseline - glyph.baseline + glyph.advance);
    m_width = length;
    upright->advance = float(advance);
    upright->baseline = float(baseline);
    m_upright = std::move(upright);
}

std::unique_ptr<QTextLayout> RunShape::createLayout(std::span<const StylePiece> pieces, RunFonts& fonts) const {
    const QFont font = pieces.empty() ? QFont() : fonts.font(pieces.front().styleId);
    auto layout = std::make_unique<QTextLayout>(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // Makes naturalTextWidth count trailing spaces, as horizontalAdvance does for a single piece.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setFormats(formatRanges(pieces, fonts, int(m_text.size())));
    // Keeps the shaped glyphs after endLayout, so that reading glyph runs or drawing does not
    // shape the text again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

}  // namespace sarnel
