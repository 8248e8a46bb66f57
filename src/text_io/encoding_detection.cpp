#include "text_io/encoding_detection.h"

#include "text_io/utf8_sequence.h"

namespace sarnel {

namespace {

bool isHigh(uchar byte) { return byte >= 0xA1 && byte <= 0xFE; }

}  // namespace

bool isMostlyUtf8(QByteArrayView bytes) {
    qsizetype valid = 0;
    qsizetype invalid = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (uchar(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const qsizetype length = validUtf8SequenceLength(bytes.sliced(i));
        if (length > 0) {
            ++valid;
            i += length;
            continue;
        }
        // A bad sequence is its first byte and the continuation bytes after it.
        ++invalid;
        ++i;
        for (int k = 0; k < 3 && i < bytes.size() && (uchar(bytes[i]) & 0xC0) == 0x80; ++k) ++i;
    }
    return valid > 0 && valid >= 4 * invalid;
}

bool looksLikeGb18030(QByteArrayView bytes) {
    qsizetype characters = 0;  // multi-byte characters
    qsizetype inRuns = 0;      // of a telling form with a neighbour of a telling form
    bool previousHigh = false;
    bool previousCounted = false;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80 || i + 1 >= bytes.size()) {
            previousHigh = false;
            ++i;
            continue;
        }
        ++characters;
        const uchar trail = uchar(bytes[i + 1]);
        const bool fourBytes = trail >= 0x30 && trail <= 0x39;
        const bool high = fourBytes || (isHigh(lead) && isHigh(trail));
        if (high && previousHigh) {
            // This one and, if not yet counted, the one before.
            inRuns += previousCounted ? 1 : 2;
            previousCounted = true;
        } else {
            previousCounted = false;
        }
        previousHigh = high;
        i += fourBytes ? 4 : 2;
    }
    return characters > 0 && 2 * inRuns >= characters;
}

}  // namespace sarnel
