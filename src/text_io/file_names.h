#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace sarnel {

// File names as the operating system's bytes. Qt's own encoding of file names
// (QFile::encodeName) is UTF-8 here and turns bytes that are not UTF-8 into
// U+FFFD, so such a file could be neither opened nor written under its name.
// These two keep every byte: a byte that is not part of valid UTF-8 becomes the
// lone surrogate U+DC80..U+DCFF in the QString and comes back as that byte.
// Valid UTF-8 maps to the same QString as QFile::decodeName gives.

QString decodeFileName(QByteArrayView bytes);
QByteArray encodeFileName(QStringView name);

}  // namespace sarnel
