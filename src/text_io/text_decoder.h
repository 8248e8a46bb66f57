#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sarnel {

// Decoded file content with the label of the encoding it was read in:
// "UTF-8 (BOM)", "UTF-16 LE", "UTF-16 BE", "UTF-8", "GB 18030", "Big5" or
// "Latin-1".
struct DecodedContent {
    QString content;
    QString encoding;
    // Some bytes could not be decoded in that encoding (a few bad sequences in
    // UTF-8, an unpaired UTF-16 surrogate, an odd last byte of UTF-16) and each
    // such piece became U+FFFD.
    bool hasReplacements = false;
};

namespace EncodingLabel {
inline const QString utf8 = QStringLiteral("UTF-8");
inline const QString utf8Bom = QStringLiteral("UTF-8 (BOM)");
inline const QString utf16Le = QStringLiteral("UTF-16 LE");
inline const QString utf16Be = QStringLiteral("UTF-16 BE");
inline const QString gb18030 = QStringLiteral("GB 18030");
inline const QString big5 = QStringLiteral("Big5");
inline const QString latin1 = QStringLiteral("Latin-1");
}  // namespace EncodingLabel

// Decodes file bytes, taking the first of these that fits: a byte-order mark
// (UTF-8, UTF-16 LE, UTF-16 BE); strict UTF-8; UTF-8 with a few bad
// sequences, which become U+FFFD; GB 18030 (and so GBK), when the bytes
// decode without error and look like Chinese or Menksoft text
// (encoding_detection.h); Latin-1, which takes any bytes. Never fails. Only
// the first byte-order mark is taken away; a U+FEFF or U+FFFE after it is text.
DecodedContent decodeBytes(const QByteArray& bytes);

// The encodings a person may read a file in instead of the recognised one:
// "UTF-8", "UTF-16 LE", "UTF-16 BE", "GB 18030", "Big5", "Latin-1".
const QStringList& chosenEncodings();

// Decodes `bytes` in `encoding`, one of chosenEncodings(): a byte-order mark
// of that encoding is taken away (UTF-8's gives the label "UTF-8 (BOM)"), and
// what cannot be decoded becomes U+FFFD and is flagged. Any other label
// decodes as decodeBytes does.
DecodedContent decodeBytesAs(const QByteArray& bytes, const QString& encoding);

}  // namespace sarnel
