/*
 * Turns raw bytes into text and an encoding label by testing candidates in a fixed order, the
 * first fit winning. decodeBytes cuts off a byte-order mark before a helper sees the rest; without
 * a mark, strict UTF-8 is tried, and Latin-1 takes what remains because it has a character for
 * every byte value.
 */
#include "app/services/text_decoder.h"

#include <QStringDecoder>
#include <optional>

namespace {

std::optional<QString> decodeStrictUtf8(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs on this assignment, so hasError() has its answer only afterwards.
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

QString decodeUtf16(QByteArrayView bytes, bool littleEndian) {
    const qsizetype units = bytes.size() / 2;  // an odd last byte is ignored
    QString text(units, Qt::Uninitialized);
    QChar* out = text.data();
    const auto* in = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype i = 0; i < units; ++i) {
        const uchar first = in[2 * i];
        const uchar second = in[2 * i + 1];
        // Bytes 41 18 give 0x1841 in little-endian order and 0x4118 in big-endian order.
        out[i] = QChar(littleEndian ? char16_t(first | (second << 8)) : char16_t((first << 8) | second));
    }
    return text;
}

}  // namespace

DecodedContent decodeBytes(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) {
        std::optional<QString> text = decodeStrictUtf8(view.sliced(3));
        if (!text) throw DecodingError("FormatException: Invalid UTF-8 byte sequence after byte-order mark");
        return {*text, QStringLiteral("UTF-8 (BOM)")};
    }
    if (view.startsWith("\xFF\xFE")) return {decodeUtf16(view.sliced(2), true), QStringLiteral("UTF-16 LE")};
    if (view.startsWith("\xFE\xFF")) return {decodeUtf16(view.sliced(2), false), QStringLiteral("UTF-16 BE")};
    if (std::optional<QString> text = decodeStrictUtf8(view)) return {*text, QStringLiteral("UTF-8")};
    return {QString::fromLatin1(bytes), QStringLiteral("Latin-1")};
}
