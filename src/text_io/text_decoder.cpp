#include "text_io/text_decoder.h"

#include <QStringDecoder>
#include <optional>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Only the caller's byte-order mark test removes a mark: a U+FEFF at the start
// of the rest is text.
constexpr auto kUtf8Flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

std::optional<QString> decodeStrictUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, kUtf8Flags);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    // The decoder makes room for one code unit per byte; Mongolian text takes
    // three bytes a letter, so most of that room is given back.
    text.squeeze();
    return text;
}

DecodedContent decodeUtf8AfterMark(QByteArrayView bytes) {
    const QString label = QStringLiteral("UTF-8 (BOM)");
    if (std::optional<QString> text = decodeStrictUtf8(bytes)) return {*text, label};
    // The decoder puts U+FFFD for every malformed sequence.
    QString text = QStringDecoder(QStringDecoder::Utf8, kUtf8Flags).decode(bytes);
    text.squeeze();
    return {text, label, true};
}

// Code units in the given byte order; an unpaired surrogate and an odd last
// byte become U+FFFD.
DecodedContent decodeUtf16(QByteArrayView bytes, bool littleEndian, const QString& label) {
    const qsizetype units = bytes.size() / 2;
    const bool oddByte = bytes.size() % 2 != 0;
    QString text(units + (oddByte ? 1 : 0), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype i = 0; i < units; ++i) {
        const uchar first = in[2 * i];
        const uchar second = in[2 * i + 1];
        out[i] = littleEndian ? char16_t(first | (second << 8)) : char16_t((first << 8) | second);
    }
    bool replaced = oddByte;
    if (oddByte) out[units] = kReplacement;
    for (qsizetype i = 0; i < units; ++i) {
        if (!QChar::isSurrogate(out[i])) continue;
        if (QChar::isHighSurrogate(out[i]) && i + 1 < units && QChar::isLowSurrogate(out[i + 1])) {
            ++i;
            continue;
        }
        out[i] = kReplacement;
        replaced = true;
    }
    return {text, label, replaced};
}

}  // namespace

DecodedContent decodeBytes(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) return decodeUtf8AfterMark(view.sliced(3));
    if (view.startsWith("\xFF\xFE")) return decodeUtf16(view.sliced(2), true, QStringLiteral("UTF-16 LE"));
    if (view.startsWith("\xFE\xFF")) return decodeUtf16(view.sliced(2), false, QStringLiteral("UTF-16 BE"));
    if (std::optional<QString> text = decodeStrictUtf8(view)) return {*text, QStringLiteral("UTF-8")};
    return {QString::fromLatin1(bytes), QStringLiteral("Latin-1")};
}
