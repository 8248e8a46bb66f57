#include "text_io/file_names.h"

#include <QStringDecoder>

#include "text_io/utf8_sequence.h"

namespace sarnel {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // a byte b that is not UTF-8 becomes kEscapeBase + b

bool isEscapedByte(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

}  // namespace

QString decodeFileName(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        qsizetype valid = 0;
        // Take the longest run of valid UTF-8 at once.
        while (i + valid < bytes.size()) {
            const qsizetype length = validUtf8SequenceLength(bytes.sliced(i + valid));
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

}  // namespace sarnel
