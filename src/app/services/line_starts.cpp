#include "app/services/line_starts.h"

#include <algorithm>

namespace sarnel {

void LineStarts::reset(const TextRope& text) {
    m_starts.assign(1, 0);
    m_length = 0;
    apply({0, TextRope(), text});
}

void LineStarts::apply(const TextEdit& edit) {
    // Lines that start after a line feed of the removed text go; those after it move.
    const auto first = std::upper_bound(m_starts.begin(), m_starts.end(), edit.start);
    const auto last = std::upper_bound(first, m_starts.end(), edit.removedEnd());
    for (auto it = last; it != m_starts.end(); ++it) *it += edit.lengthChange();
    std::vector<int> added;
    edit.inserted.forEachChunk([&](QStringView chunk, qsizetype offset) {
        for (qsizetype i = chunk.indexOf(u'\n'); i >= 0; i = chunk.indexOf(u'\n', i + 1)) {
            added.push_back(edit.start + int(offset + i) + 1);
        }
    });
    m_starts.insert(m_starts.erase(first, last), added.begin(), added.end());
    m_length += edit.lengthChange();
}

LineStarts::Place LineStarts::placeOf(int offset) const {
    // A field without a selection has offset -1: the start.
    offset = std::clamp(offset, 0, m_length);
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
    const auto line = int(after - m_starts.begin());
    return {line, offset - m_starts[std::size_t(line - 1)] + 1};
}

}  // namespace sarnel
