#include "text_io/text_decoder.h"

#include <QStringDecoder>
#include <optional>

#include "text_io/encoding_detection.h"

namespace sarnel {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr QByteArrayView kUtf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView kUtf16LeMark("\xFF\xFE");
constexpr QByteArrayView kUtf16BeMark("\xFE\xFF");

// Only the caller's byte-order mark test removes a mark: a U+FEFF at the start
// of the rest is text.
constexpr auto kStatelessFlags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

// `bytes` decoded by `decoder`, or nothing when some bytes were not valid in
// its encoding; each bad piece becomes U+FFFD when `replace` is set.
std::optional<DecodedContent> decodeWith(QStringDecoder decoder, QByteArrayView bytes, const QString& label,
                                         bool replace) {
    QString text = decoder.decode(bytes);
    if (decoder.hasError() && !replace) return std::nullopt;
    // The decoder makes room for one code unit per byte; Mongolian text takes
    // three bytes a letter in UTF-8, so most of that room is given back.
    text.squeeze();
    return DecodedContent{text, label, decoder.hasError()};
}

std::optional<DecodedContent> decodeUtf8(QByteArrayView bytes, const QString& label, bool replace) {
    return decodeWith(QStringDecoder(QStringDecoder::Utf8, kStatelessFlags), bytes, label, replace);
}

// GB 18030 and Big5 through ICU, which Qt's decoder uses for the encodings it
// does not have itself. GB 18030's user-defined areas decode to the Private
// Use Area (0xAAA1..0xAFFE to U+E000.., 0xF8A1..0xFEFE to U+E234..), where
// the Menksoft code lies.
std::optional<DecodedContent> decodeNamed(const char* name, QByteArrayView bytes, const QString& label,
                                          bool replace) {
    QStringDecoder decoder(name, kStatelessFlags);
    if (!decoder.isValid()) return std::nullopt;
    std::optional<DecodedContent> decoded = decodeWith(std::move(decoder), bytes, label, replace);
    // The ICU decoders do not report a lead byte cut off at the end as an
    // error; the U+FFFD it became tells.
    if (decoded && decoded->content.contains(QChar(kReplacement))) {
        if (!replace) return std::nullopt;
        decoded->hasReplacements = true;
    }
    return decoded;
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

DecodedContent decodeLatin1(QByteArrayView bytes) { return {QString::fromLatin1(bytes), EncodingLabel::latin1}; }

}  // namespace

DecodedContent decodeBytes(const QByteArray& bytes) {
    const QByteArrayView view(bytes);
    if (view.startsWith(kUtf8Mark)) return *decodeUtf8(view.sliced(3), EncodingLabel::utf8Bom, true);
    if (view.startsWith(kUtf16LeMark)) return decodeUtf16(view.sliced(2), true, EncodingLabel::utf16Le);
    if (view.startsWith(kUtf16BeMark)) return decodeUtf16(view.sliced(2), false, EncodingLabel::utf16Be);
    if (std::optional<DecodedContent> text = decodeUtf8(view, EncodingLabel::utf8, false)) return *text;
    // A few bad bytes in a UTF-8 file are more likely than a text in another
    // code that happens to be mostly valid UTF-8, and GB 18030 would take many
    // a UTF-8 text with one bad byte (its two-byte characters accept almost
    // any pair of high bytes), so this comes first.
    if (isMostlyUtf8(view)) return *decodeUtf8(view, EncodingLabel::utf8, true);
    if (looksLikeGb18030(view)) {
        if (std::optional<DecodedContent> text = decodeNamed("GB18030", view, EncodingLabel::gb18030, false)) {
            return *text;
        }
    }
    return decodeLatin1(view);
}

const QStringList& chosenEncodings() {
    static const QStringList encodings = {EncodingLabel::utf8,    EncodingLabel::utf16Le, EncodingLabel::utf16Be,
                                          EncodingLabel::gb18030, EncodingLabel::big5,    EncodingLabel::latin1};
    return encodings;
}

DecodedContent decodeBytesAs(const QByteArray& bytes, const QString& encoding) {
    const QByteArrayView view(bytes);
    if (encoding == EncodingLabel::utf8) {
        if (view.startsWith(kUtf8Mark)) return *decodeUtf8(view.sliced(3), EncodingLabel::utf8Bom, true);
        return *decodeUtf8(view, EncodingLabel::utf8, true);
    }
    if (encoding == EncodingLabel::utf16Le) {
        return decodeUtf16(view.startsWith(kUtf16LeMark) ? view.sliced(2) : view, true, encoding);
    }
    if (encoding == EncodingLabel::utf16Be) {
        return decodeUtf16(view.startsWith(kUtf16BeMark) ? view.sliced(2) : view, false, encoding);
    }
    if (encoding == EncodingLabel::latin1) return decodeLatin1(view);
    const char* name = encoding == EncodingLabel::gb18030 ? "GB18030" : encoding == EncodingLabel::big5 ? "Big5" : nullptr;
    if (name) {
        if (std::optional<DecodedContent> text = decodeNamed(name, view, encoding, true)) return *text;
    }
    return decodeBytes(bytes);
}

}  // namespace sarnel
