#include "app/services/line_starts.h"

#include <algorithm>

#include "vertical_text/base/text_affixes.h"

void LineStarts::update(const QString& text) {
    if (text.constData() == m_text.constData() && text.size() == m_text.size()) return;
    // The text is head + oldMiddle + tail before and head + newMiddle + tail now.
    const auto [head, tail] = commonAffixes(text, m_text);
    const int oldMiddleEnd = int(m_text.size() - tail);
    const int newMiddleEnd = int(text.size() - tail);
    // Lines that start after a line feed of the old middle go; those after
    // the middle move.
    const auto first = std::upper_bound(m_starts.begin(), m_starts.end(), int(head));
    const auto last = std::upper_bound(first, m_starts.end(), oldMiddleEnd);
    const int shift = newMiddleEnd - oldMiddleEnd;
    std::vector<int> added;
    for (int i = int(head); i < newMiddleEnd; ++i) {
        if (text.at(i) == u'\n') added.push_back(i + 1);
    }
    for (auto it = last; it != m_starts.end(); ++it) *it += shift;
    const auto at = m_starts.erase(first, last);
    m_starts.insert(at, added.begin(), added.end());
    m_text = text;
}

LineStarts::Place LineStarts::placeOf(int offset) const {
    // A field without a selection has offset -1: the start.
    offset = std::clamp(offset, 0, int(m_text.size()));
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    const auto line = int(after - m_starts.begin());
    return {line, offset - m_starts[std::size_t(line - 1)] + 1};
}
