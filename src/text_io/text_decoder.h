#pragma once

#include <QByteArray>
#include <QString>

// Decoded file content with the label of the encoding it was recognised as:
// "UTF-8 (BOM)", "UTF-16 LE", "UTF-16 BE", "UTF-8" or "Latin-1".
struct DecodedContent {
    QString content;
    QString encoding;
    // Some bytes could not be decoded in the recognised encoding (malformed
    // UTF-8 after a UTF-8 byte-order mark, an unpaired UTF-16 surrogate, an odd
    // last byte of UTF-16) and each such piece became U+FFFD.
    bool hasReplacements = false;
};

// Decodes file bytes: byte-order marks first (UTF-8, UTF-16 LE, UTF-16 BE),
// then strict UTF-8, else Latin-1. Never fails: what cannot be decoded in the
// recognised encoding becomes U+FFFD and is flagged. Only the first
// byte-order mark is taken away; a U+FEFF or U+FFFE after it is text.
DecodedContent decodeBytes(const QByteArray& bytes);
