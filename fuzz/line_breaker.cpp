// The line breaker: its segments are non-empty, follow one another without a
// gap or an overlap, cover the whole text and hold what they say.
#include <cstdint>

#include "fuzz_input.h"
#include "vertical_text/base/line_breaker.h"

using namespace sarnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = qstringOf(utf16Units(data, size));
    LineBreaker breaker(text);
    int covered = 0;
    while (breaker.moveNext()) {
        require(breaker.currentStart() == covered, "a segment starts where the last ended");
        require(breaker.currentEnd() > breaker.currentStart(), "a segment is not empty");
        const RotatableString segment = breaker.current();
        require(segment.text == text.mid(breaker.currentStart(), breaker.currentEnd() - breaker.currentStart()),
                "a segment holds its range of the text");
        require(segment.isRotatable == breaker.currentIsRotatable(), "the segment and the breaker agree");
        covered = breaker.currentEnd();
    }
    require(covered == text.size(), "the segments cover the text");
    return 0;
}
