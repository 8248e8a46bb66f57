#pragma once

#include <QString>
#include <string>
#include <string_view>

// A whole-text converter over UTF-16 code units.
using Utf16Converter = std::u16string (*)(std::u16string_view);

// Runs `convert` over a QString: the application's edge to the converters.
QString convertWith(Utf16Converter convert, const QString& text);

QString toMenksoft(const QString& text);
QString toUnicode(const QString& text);
