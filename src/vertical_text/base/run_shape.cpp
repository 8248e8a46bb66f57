#include "vertical_text/base/run_shape.h"

#include <QTextCharFormat>
#include <algorithm>
#include <atomic>

#include "vertical_text/base/line_breaker.h"

namespace {

std::atomic<std::uint64_t> nextId = 1;

QList<QTextLayout::FormatRange> formatRanges(std::span<const StylePiece> pieces, RunFonts& fonts,
                                             int textLength) {
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    for (const StylePiece& piece : pieces) {
        const RunStyle& style = fonts.styles().at(piece.styleId);
        QTextLayout::FormatRange range;
        range.start = start;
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

RunShape::RunShape(QString text, std::span<const StylePiece> pieces, RunFonts& fonts)
    : m_id(nextId++), m_text(std::move(text)), m_pieces(pieces.begin(), pieces.end()) {
    for (const StylePiece& piece : m_pieces) {
        const RunStyle& style = fonts.styles().at(piece.styleId);
        m_ascent = std::max(m_ascent, style.ascent);
        m_descent = std::max(m_descent, style.descent);
        m_unscaledAscent = std::max(m_unscaledAscent, style.unscaledAscent);
    }
    if (m_pieces.size() == 1) {
        const QFontMetricsF& metrics = fonts.metrics(m_pieces.front().styleId);
        // One font: its advance is what a one-line layout would report, at a
        // fraction of the cost. An upright character of one code unit (Chinese)
        // is not shaped at all: the character's own advance skips the search
        // for a fallback font that shaping a string starts each time.
        m_width = m_text.size() == 1 && detail::isRotatable(m_text) ? metrics.horizontalAdvance(m_text[0])
                                                                     : metrics.horizontalAdvance(m_text);
    } else {
        std::unique_ptr<QTextLayout> layout = createLayout(pieces, fonts);
        m_width = layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
    }
}

std::unique_ptr<QTextLayout> RunShape::createLayout(std::span<const StylePiece> pieces, RunFonts& fonts) const {
    const QFont font = pieces.empty() ? QFont() : fonts.font(pieces.front().styleId);
    auto layout = std::make_unique<QTextLayout>(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setFormats(formatRanges(pieces, fonts, int(m_text.size())));
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}
