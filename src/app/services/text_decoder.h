#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

// Decoded file content with the label of the encoding it was recognised as:
// "UTF-8 (BOM)", "UTF-16 LE", "UTF-16 BE", "UTF-8" or "Latin-1".
struct DecodedContent {
    QString content;
    QString encoding;
};

// Raised when bytes that begin with a UTF-8 byte-order mark are not valid UTF-8.
class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes file bytes: byte-order marks first (UTF-8, UTF-16 LE, UTF-16 BE),
// then strict UTF-8, else Latin-1. Throws DecodingError only for malformed
// UTF-8 after a UTF-8 byte-order mark.
DecodedContent decodeBytes(const QByteArray& bytes);
