#include "vertical_text/editing/text_boundaries.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "vertical_text/base/line_breaker.h"
#include "vertical_text/editing/mongol_render_editable.h"

namespace sarnel {

TextRange graphemeClusterAt(const TextRope& text, int offset) {
    const int length = int(text.size());
    if (offset >= length) return TextRange::collapsed(length);
    offset = std::max(offset, 0);
    // Clusters are short; look at a window around the offset and widen it
    // while the cluster found touches a window edge that is not a text edge.
    for (int radius = 32;; radius *= 2) {
        int from = std::max(0, offset - radius);
        int to = std::min(length, offset + radius + 1);
        if (from > 0 && text.at(from).isLowSurrogate()) --from;
        if (to < length && text.at(to - 1).isHighSurrogate()) ++to;
        const QString window = text.mid(from, to - from);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, window.constData(), window.size());
        finder.setPosition(offset - from);
        const qsizetype start = finder.isAtBoundary() ? offset - from : finder.toPreviousBoundary();
        finder.setPosition(offset - from);
        const qsizetype end = finder.toNextBoundary();
        const bool startSure = start > 0 || from == 0;
        const bool endSure = (end >= 0 && from + end < to) || to == length;
        if (start >= 0 && end >= 0 && startSure && endSure) return {from + int(start), from + int(end)};
        if (from == 0 && to == length) return {offset, std::min(length, offset + 1)};
    }
}

TextRange expandToGraphemeClusters(const TextRope& text, TextRange range) {
    if (!range.isValid() || range.isCollapsed()) return range;
    return {graphemeClusterAt(text, range.start).start, graphemeClusterAt(text, range.end - 1).end};
}

bool isTextWhitespace(char16_t c) {
    // All these values fit in one code unit, so half of a surrogate pair never matches.
    return (c >= 0x0009 && c <= 0x000D) || (c >= 0x001C && c <= 0x0020) || c == 0x00A0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

TextRange TextBoundary::getTextBoundaryAt(TextPosition position) const {
    return {getLeadingTextBoundaryAt(position).offset, getTrailingTextBoundaryAt(position).offset};
}

namespace {

// The start of the paragraph that contains `position`; a line break belongs
// to the paragraph it ends (CR LF as one break).
int paragraphStartAt(const TextRope& text, int position) {
    if (position <= 0 || text.isEmpty()) return 0;
    if (position >= text.size()) return int(text.size());
    int index = position;
    // A break at `position` ends this paragraph: look before it (a carriage
    // return before the line feed is passed over like text).
    const bool crlf = index + 1 < text.size() && text.at(index) == u'\r' && text.at(index + 1) == u'\n';
    if (isHardLineBreak(text.at(index).unicode()) || crlf) --index;
    while (index > 0) {
        if (isHardLineBreak(text.at(index).unicode())) return index + 1;
        --index;
    }
    return 0;
}

// The end of the paragraph that contains `position`, after its line break.
int paragraphEndAt(const TextRope& text, int position) {
    const int length = int(text.size());
    if (position >= length) return length;
    int index = std::max(0, position);
    while (!isHardLineBreak(text.at(index).unicode())) {
        if (++index == length) return length;
    }
    return index + 1;
}

}  // namespace

TextRange paragraphAt(const TextRope& text, TextPosition position) {
    // An upstream position belongs to the character before it.
    const int leading = position.offset - (position.affinity == TextAffinity::upstream ? 1 : 0);
    return {paragraphStartAt(text, leading), paragraphEndAt(text, position.offset)};
}

namespace detail {

TextPosition CharacterBoundary::getLeadingTextBoundaryAt(TextPosition position) const {
    return {graphemeClusterAt(m_value.text, position.offset).start, TextAffinity::downstream};
}

TextPosition CharacterBoundary::getTrailingTextBoundaryAt(TextPosition position) const {
    return {graphemeClusterAt(m_value.text, position.offset).end, TextAffinity::downstream};
}

TextRange CharacterBoundary::getTextBoundaryAt(TextPosition position) const {
    // One lookup gives both ends, where the inherited method would make two.
    return graphemeClusterAt(m_value.text, position.offset);
}

TextPosition WhitespaceBoundary::getLeadingTextBoundaryAt(TextPosition position) const {
    const TextRope& text = m_value.text;
    for (int index = std::min(position.offset, int(text.size()) - 1); index >= 0; --index) {
        if (!isTextWhitespace(text.at(index).unicode())) return {index, TextAffinity::downstream};
    }
    return {0, TextAffinity::downstream};
}

TextPosition WhitespaceBoundary::getTrailingTextBoundaryAt(TextPosition position) const {
    const TextRope& text = m_value.text;
    for (int index = std::max(position.offset, 0); index < text.size(); ++index) {
        if (!isTextWhitespace(text.at(index).unicode())) return {index + 1, TextAffinity::downstream};
    }
    return {int(text.size()), TextAffinity::downstream};
}

TextPosition WordBoundary::getLeadingTextBoundaryAt(TextPosition position) const {
    return {m_editable->getWordBoundary(position).start, TextAffinity::downstream};
}

TextPosition WordBoundary::getTrailingTextBoundaryAt(TextPosition position) const {
    // The word that ends here is the one holding the code unit before the
    // position; the word range at the position itself would be the space after it.
    const int before = std::max(position.offset - 1, 0);
    return {m_editable->getWordBoundary({before, position.affinity}).end, TextAffinity::downstream};
}

TextPosition LineBreak::getLeadingTextBoundaryAt(TextPosition position) const {
    return {m_editable->getLineAtOffset(position).start(), TextAffinity::downstream};
}

TextPosition LineBreak::getTrailingTextBoundaryAt(TextPosition position) const {
    // At a soft wrap the same offset also starts the next line; upstream affinity keeps the
    // position on this one.
    return {m_editable->getLineAtOffset(position).end(), TextAffinity::upstream};
}

TextPosition DocumentBoundary::getLeadingTextBoundaryAt(TextPosition) const {
    return {0, TextAffinity::downstream};
}

TextPosition DocumentBoundary::getTrailingTextBoundaryAt(TextPosition) const {
    return {int(m_value.text.size()), TextAffinity::upstream};
}

TextPosition ExpandedTextBoundary::getLeadingTextBoundaryAt(TextPosition position) const {
    // The inner boundary goes first. With whitespace inside and words outside, the end of "one two
    // " first moves to the last letter and then to the start of "two".
    return m_outer->getLeadingTextBoundaryAt(m_inner->getLeadingTextBoundaryAt(position));
}

TextPosition ExpandedTextBoundary::getTrailingTextBoundaryAt(TextPosition position) const {
    return m_outer->getTrailingTextBoundaryAt(m_inner->getTrailingTextBoundaryAt(position));
}

TextPosition MixedBoundary::getLeadingTextBoundaryAt(TextPosition position) const {
    return m_leading->getLeadingTextBoundaryAt(position);
}

TextPosition MixedBoundary::getTrailingTextBoundaryAt(TextPosition position) const {
    return m_trailing->getTrailingTextBoundaryAt(position);
}

TextPosition CollapsedSelectionBoundary::getLeadingTextBoundaryAt(TextPosition position) const {
    if (m_isForward) return m_inner->getLeadingTextBoundaryAt(position);
    // Moving backward, the unit of interest lies before the caret. With characters and the caret
    // at 2 in "abc", backward gives 1 to 2 and forward gives 2 to 3.
    if (position.offset <= 0) return {0, TextAffinity::downstream};
    return m_inner->getLeadingTextBoundaryAt({position.offset - 1, position.affinity});
}

TextPosition CollapsedSelectionBoundary::getTrailingTextBoundaryAt(TextPosition position) const {
    if (m_isForward) return m_inner->getTrailingTextBoundaryAt(position);
    // Both ends are 0 at the start of the text, so moving backward there yields an empty range.
    if (position.offset <= 0) return {0, TextAffinity::downstream};
    return m_inner->getTrailingTextBoundaryAt({position.offset - 1, position.affinity});
}

}  // namespace detail

}  // namespace sarnel
