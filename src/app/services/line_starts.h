#pragma once

#include <QStringView>
#include <vector>

#include "vertical_text/base/text_edit.h"

namespace sarnel {

// Where the hard lines (text between line feeds) of a changing text start,
// kept up to date edit by edit: only the line feeds an edit removed and
// inserted are looked at, and the starts after it move by the change in
// length. A caret's line and column are then a binary search, not a pass
// over the text.
class LineStarts {
public:
    struct Place {
        int line = 1;    // the hard line holding the offset, from 1
        int column = 1;  // code units from the line's start, from 1
    };

    // Finds the starts of `text` afresh.
    void reset(const TextRope& text);
    // Follows `edit`, made to the text followed so far.
    void apply(const TextEdit& edit);
    // The place of `offset` (kept within the text followed).
    Place placeOf(int offset) const;
    int lineCount() const { return int(m_starts.size()); }

private:
    int m_length = 0;
    std::vector<int> m_starts{0};
};

}  // namespace sarnel
