#include "text_io/file_names.h"

#include <QStringDecoder>

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // a byte b that is not UTF-8 becomes kEscapeBase + b

bool isEscapedByte(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

// Length of the valid UTF-8 sequence at the start of `bytes`, or 0.
qsizetype validSequenceLength(QByteArrayView bytes) {
    const auto byte = [&](qsizetype i) { return uchar(bytes[i]); };
    const uchar lead = byte(0);
    if (lead < 0x80) return 1;
    qsizetype length = 0;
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

}  // namespace

QString decodeFileName(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        qsizetype valid = 0;
        // Take the longest run of valid UTF-8 at once.
        while (i + valid < bytes.size()) {
            const qsizetype length = validSequenceLength(bytes.sliced(i + valid));
            if (length == 0) break;
            valid += length;
        }
        if (valid > 0) {
            // A byte-order mark at the start is part of the name.
            name += QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)
                        .decode(bytes.sliced(i, valid));
            i += valid;
        } else {
            name += QChar(char16_t(kEscapeBase + uchar(bytes[i])));
            ++i;
        }
    }
    return name;
}

QByteArray encodeFileName(QStringView name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end) {
        bytes += name.sliced(runStart, end - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        // The low half of a surrogate pair (U+1F080 is D83C DC80) is a character's, not a byte's.
        const char16_t unit = name[i].unicode();
        if (!isEscapedByte(unit) || (i > 0 && name[i - 1].isHighSurrogate())) continue;
        flushRun(i);
        bytes += char(unit - kEscapeBase);
        runStart = i + 1;
    }
    flushRun(name.size());
    return bytes;
}
