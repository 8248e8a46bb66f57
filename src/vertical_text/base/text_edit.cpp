/*
 * Cuts out what lies between the shared ends: "abcde" to "abXe" with ends 2 and 1 replaces "cd" by
 * "X" at 2.
 */
#include "vertical_text/base/text_edit.h"

namespace sarnel {

TextEdit TextEdit::between(const TextRope& before, const TextRope& after, SharedEnds ends) {
    const qsizetype prefix = ends.prefix;
    return {int(prefix), before.sliced(prefix, before.size() - prefix - ends.suffix),
            after.sliced(prefix, after.size() - prefix - ends.suffix)};
}

}  // namespace sarnel
