#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <string>
#include <string_view>

namespace sarnel {

// A whole-text converter over UTF-16 code units.
using Utf16Converter = std::u16string (*)(std::u16string_view);

// Runs `convert` over a QString: the application's edge to the converters.
QString convertWith(Utf16Converter convert, const QString& text);

// Runs `convert` over `text` in pieces of about `pieceUnits` code units that
// each end after a line feed (or at the end), and hands every converted piece
// to `sink` in order; stops and returns false as soon as `sink` does. Both
// conversions work word by word and a line feed ends a word, so the pieces
// join into the whole text's conversion while the buffers stay small.
bool convertInPieces(Utf16Converter convert, QStringView text, qsizetype pieceUnits,
                     const std::function<bool(QStringView converted)>& sink);

QString toMenksoft(const QString& text);
QString toUnicode(const QString& text);

}  // namespace sarnel
