#pragma once

#include <QString>
#include <vector>

// Where the hard lines (text between line feeds) of a changing text start,
// kept up to date from edit to edit: each new text is compared with the
// last one (from the edit it remembers when there is one), and only the
// line feeds of the changed stretch are looked at; the starts after it move
// by the change in length. A caret's line and column are then a binary
// search, not a pass over the text.
class LineStarts {
public:
    struct Place {
        int line = 1;    // the hard line holding the offset, from 1
        int column = 1;  // code units from the line's start, from 1
    };

    // Follows `text`, the same text or an edit of the last one.
    void update(const QString& text);
    // The place of `offset` in the last text (kept within it).
    Place placeOf(int offset) const;
    int lineCount() const { return int(m_starts.size()); }

private:
    QString m_text;  // the last text, sharing its data with the caller's
    std::vector<int> m_starts{0};
};
