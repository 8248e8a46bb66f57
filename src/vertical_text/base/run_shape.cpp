/*
 * Measures a run's text as one unwrapped line and keeps its length and thickness. The thickness
 * comes from the styles of its pieces. The length comes from glyph metrics for upright text, from
 * font metrics alone for a single piece, and from a line layout otherwise. Layouts made for
 * measuring are not kept; createLayout builds a new one on each call.
 */
#include "vertical_text/base/run_shape.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextCharFormat>
#include <algorithm>
#include <atomic>
#include <vector>

#include "vertical_text/base/vertical_glyph_metrics.h"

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

void RunShape::measureUpright(std::span<const StylePiece> pieces, RunFonts& fonts) {
    const std::unique_ptr<QTextLayout> layout = createLayout(pieces, fonts);
    const double advance = layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
    std::vector<VerticalGlyphMetrics> glyphs;
    for (const QGlyphRun& run : layout->glyphRuns()) {
        const QRawFont font = run.rawFont();
        for (const quint32 glyph : run.glyphIndexes()) glyphs.push_back(verticalGlyphMetrics(font, glyph));
    }
    // The glyphs share one baseline, placed so that no glyph starts above the
    // shape's top; the shape ends where the last of them ends.
    double baseline = glyphs.empty() ? m_ascent : 0;
    double length = glyphs.empty() ? advance : 0;
    for (const VerticalGlyphMetrics& glyph : glyphs) baseline = std::max(baseline, glyph.baseline);
    // With baselines 10 and 14 and advances 20 and 16, the shared baseline is 14; the first glyph
    // runs from 4 to 24 and the second from 0 to 16, so the length is 24.
    for (const VerticalGlyphMetrics& glyph : glyphs) length = std::max(length, baseline - glyph.baseline + glyph.advance);
    m_width = length;
    m_uprightAdvance = float(advance);
    m_uprightBaseline = float(baseline);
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
