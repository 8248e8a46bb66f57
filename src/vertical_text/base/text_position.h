#pragma once

#include <QString>

#include "vertical_text/base/text_rope.h"
#include <algorithm>

namespace sarnel {

// Which character a position belongs to where that matters (at line ends):
// upstream is the character before the offset, downstream the one after.
enum class TextAffinity { upstream, downstream };

// An offset in UTF-16 code units with an affinity.
struct TextPosition {
    int offset = 0;
    TextAffinity affinity = TextAffinity::downstream;

    bool operator==(const TextPosition&) const = default;
};

// A range of UTF-16 offsets; (-1, -1) is no range.
struct TextRange {
    int start = -1;
    int end = -1;

    static constexpr TextRange empty() { return {-1, -1}; }
    static constexpr TextRange collapsed(int offset) { return {offset, offset}; }

    bool isValid() const { return start >= 0 && end >= 0; }
    bool isCollapsed() const { return start == end; }
    bool isNormalized() const { return start <= end; }
    QString textBefore(const QString& text) const { return text.left(start); }
    QString textAfter(const QString& text) const { return text.mid(end); }
    QString textInside(const QString& text) const { return text.mid(start, end - start); }
    QString textInside(const TextRope& text) const { return text.mid(start, end - start); }

    bool operator==(const TextRange&) const = default;
};

// A selection from a base (where it began) to an extent (where it ends now).
struct TextSelection {
    int baseOffset = -1;
    int extentOffset = -1;
    TextAffinity affinity = TextAffinity::downstream;
    bool isDirectional = false;

    static constexpr TextSelection collapsed(int offset, TextAffinity affinity = TextAffinity::downstream) {
        return {offset, offset, affinity, false};
    }
    static constexpr TextSelection fromPosition(TextPosition position) {
        return collapsed(position.offset, position.affinity);
    }
    static constexpr TextSelection invalid() { return {-1, -1, TextAffinity::downstream, false}; }

    int start() const { return std::min(baseOffset, extentOffset); }
    int end() const { return std::max(baseOffset, extentOffset); }
    bool isCollapsed() const { return baseOffset == extentOffset; }
    bool isValid() const { return baseOffset >= 0 && extentOffset >= 0; }
    bool isNormalized() const { return baseOffset <= extentOffset; }
    TextRange range() const { return {start(), end()}; }
    TextPosition base() const;
    TextPosition extent() const;

    TextSelection copyWith(int base, int extent) const { return {base, extent, affinity, isDirectional}; }
    // Grows the selection to reach `position` (unchanged when it lies within):
    // with `extentAtIndex` the extent goes there and the base to the far end,
    // otherwise the nearer end moves there and the direction stays.
    TextSelection expandTo(TextPosition position, bool extentAtIndex = false) const;
    // Keeps the base and moves the extent to `position`, taking its affinity.
    TextSelection extendTo(TextPosition position) const;

    bool operator==(const TextSelection&) const = default;
};

}  // namespace sarnel
