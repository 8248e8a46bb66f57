/*
 * Measures one UTF-8 sequence: the lead byte sets the length and the range of the second byte,
 * then the remaining bytes are checked.
 */
#include "text_io/utf8_sequence.h"

namespace sarnel {

qsizetype validUtf8SequenceLength(QByteArrayView bytes) {
    const auto byte = [&](qsizetype i) { return uchar(bytes[i]); };
    const uchar lead = byte(0);
    if (lead < 0x80) return 1;
    qsizetype length = 0;
    // These limits bind the second byte only. E0 80..9F would be overlong (below U+0800), and F4
    // 90 would start at U+110000.
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (bytes.size() < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (qsizetype i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace sarnel
