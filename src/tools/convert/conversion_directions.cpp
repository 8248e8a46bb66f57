/*
 * Holds the table of conversion directions; the listing and the lookup both read it, so a new row
 * reaches both.
 */
#include "conversion_directions.h"

#include <algorithm>

#include "menksoft_code/menksoft/convert_menksoft_to_unicode.h"
#include "menksoft_code/unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

namespace {

constexpr ConversionDirection kDirections[] = {
    {"--to-menksoft", "convert standard Unicode Mongolian to the Menksoft code",
     &convertUnicodeToMenksoft},
    {"--to-unicode", "convert the Menksoft code to standard Unicode Mongolian", &convertMenksoftToUnicode},
};

}  // namespace

std::span<const ConversionDirection> conversionDirections() { return kDirections; }

// `flag` includes its two dashes and must match exactly, case too. The result points into the
// static table, so it stays valid and is not to be deleted.
const ConversionDirection* findConversionDirection(const QString& flag) {
    const auto found = std::find_if(std::begin(kDirections), std::end(kDirections),
                                    [&flag](const ConversionDirection& d) { return flag == QLatin1String(d.flag); });
    return found == std::end(kDirections) ? nullptr : found;
}

}  // namespace sarnel
