// Byte decoding: never fails, round-trips valid UTF-8 and UTF-16, flags every
// replacement and nothing else; file names keep every byte.
#include <QByteArray>
#include <QStringDecoder>
#include <cstdint>

#include "fuzz_input.h"
#include "text_io/file_names.h"
#include "text_io/text_decoder.h"

namespace sarnel {

namespace {

// Valid exactly when decoding and encoding again gives the same bytes: every
// malformed sequence would come back as U+FFFD. A leading U+FEFF is kept.
bool isValidUtf8(const QByteArray& bytes) {
    // Without the flag a leading EF BB BF would be dropped, the text would encode three bytes
    // short, and valid input would look malformed.
    const QString text = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bytes);
    // A U+FFFD already in the input (EF BF BD) comes back as the same bytes, so it counts as
    // valid.
    return text.toUtf8() == bytes;
}

// Works by shifts, so the machine's own byte order plays no part: U+1820 gives 20 18 in
// little-endian order and 18 20 in big-endian.
QByteArray utf16Bytes(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return bytes;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedContent decoded = decodeBytes(bytes);
    if (decoded.encoding == u"UTF-8") {
        // Strict UTF-8, or UTF-8 with a few bad sequences, each replaced.
        require(decoded.hasReplacements != isValidUtf8(bytes), "replacements exactly for malformed UTF-8");
        if (!decoded.hasReplacements) require(decoded.content.toUtf8() == bytes, "valid UTF-8 round-trips");
    } else if (decoded.encoding == u"GB 18030") {
        require(!isValidUtf8(bytes), "GB 18030 only for malformed UTF-8");
        require(!decoded.hasReplacements, "GB 18030 only for bytes it decodes whole");
    } else if (decoded.encoding == u"UTF-8 (BOM)") {
        const QByteArray rest = bytes.mid(3);
        require(decoded.hasReplacements != isValidUtf8(rest), "replacements exactly for malformed UTF-8");
        if (!decoded.hasReplacements) require(decoded.content.toUtf8() == rest, "valid UTF-8 after the mark round-trips");
    } else if (decoded.encoding == u"UTF-16 LE" || decoded.encoding == u"UTF-16 BE") {
        const QByteArray rest = bytes.mid(2);
        const QByteArray back = utf16Bytes(decoded.content, decoded.encoding == u"UTF-16 LE");
        require(decoded.content.size() == (rest.size() + 1) / 2, "one character per code unit or odd byte");
        require(decoded.hasReplacements == (back != rest), "replacements exactly where the bytes differ");
        require(decoded.content.isValidUtf16(), "no unpaired surrogate is left");
    } else {
        require(decoded.encoding == u"Latin-1", "a known label");
        require(!isValidUtf8(bytes), "Latin-1 only for malformed UTF-8");
        require(decoded.content.toLatin1() == bytes, "Latin-1 keeps every byte");
    }
    require(encodeFileName(decodeFileName(bytes)) == bytes, "file names keep every byte");
    return 0;
}
