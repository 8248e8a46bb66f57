#include "vertical_text/base/run_shape.h"

#include <QTextCharFormat>
#include <algorithm>

namespace {

// Ascent and descent of a style: the font's, or, with a height multiplier,
// the line thickness shared out in the font's proportions.
std::pair<double, double> verticalExtent(const RunStyle& style) {
    const double ascent = style.metrics.ascent();
    const double descent = style.metrics.descent();
    if (!style.lineThickness || ascent + descent <= 0) return {ascent, descent};
    const double scaledAscent = *style.lineThickness * ascent / (ascent + descent);
    return {scaledAscent, *style.lineThickness - scaledAscent};
}

QList<QTextLayout::FormatRange> formatRanges(const std::vector<StylePiece>& pieces, const RunStyleTable& styles,
                                             int textLength) {
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    for (const StylePiece& piece : pieces) {
        const RunStyle& style = styles.at(piece.styleId);
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = std::min(piece.length, textLength - start);
        range.format.setFont(style.font);
        if (style.style.color) range.format.setForeground(*style.style.color);
        if (style.style.decorationColor) range.format.setUnderlineColor(*style.style.decorationColor);
        if (range.length > 0) ranges << range;
        start += piece.length;
        if (start >= textLength) break;
    }
    return ranges;
}

}  // namespace

RunShape::RunShape(QString text, std::vector<StylePiece> pieces, const RunStyleTable& styles)
    : m_text(std::move(text)), m_pieces(std::move(pieces)) {
    for (const StylePiece& piece : m_pieces) {
        const RunStyle& style = styles.at(piece.styleId);
        const auto [ascent, descent] = verticalExtent(style);
        m_ascent = std::max(m_ascent, ascent);
        m_descent = std::max(m_descent, descent);
        m_unscaledAscent = std::max(m_unscaledAscent, style.metrics.ascent());
    }
    if (m_pieces.size() == 1) {
        // One font: its advance is what a one-line layout would report, at a
        // fraction of the cost.
        m_width = styles.at(m_pieces.front().styleId).metrics.horizontalAdvance(m_text);
    } else {
        std::unique_ptr<QTextLayout> layout = createLayout(m_pieces, styles);
        m_width = layout->lineCount() > 0 ? layout->lineAt(0).naturalTextWidth() : 0;
    }
}

std::unique_ptr<QTextLayout> RunShape::createLayout(const std::vector<StylePiece>& pieces,
                                                    const RunStyleTable& styles) const {
    const QFont font = pieces.empty() ? QFont() : styles.at(pieces.front().styleId).font;
    auto layout = std::make_unique<QTextLayout>(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setFormats(formatRanges(pieces, styles, int(m_text.size())));
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}
