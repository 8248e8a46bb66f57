// Converting 10 MB of Menksoft text back to Unicode, against a floor of one
// pass that maps every code unit through the punctuation glyph table into a
// new string.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "menksoft/convert_menksoft_to_unicode.h"
#include "menksoft/punctuation_glyphs.h"
#include "unicode/convert_unicode_to_menksoft.h"

namespace sarnel {

namespace {

constexpr std::size_t kTextBytes = 10 * 1024 * 1024;
constexpr int kRuns = 5;

// The generated Unicode corpus converted to Menksoft, cut to kTextBytes.
std::u16string menksoftCorpus() {
    const std::size_t units = kTextBytes / sizeof(char16_t);
    std::u16string text;
    for (std::size_t corpusUnits = units; text.size() < units; corpusUnits += corpusUnits / 4) {
        text = convertUnicodeToMenksoft(generateMongolianCorpus(corpusUnits));
    }
    text.resize(units);
    return text;
}

std::u16string mapPunctuationGlyphs(std::u16string_view text) {
    std::u16string output;
    output.reserve(text.size());
    for (char16_t u : text) {
        const std::u16string_view mapped = punctuationGlyphToUnicode(u);
        if (mapped.empty()) {
            output.push_back(u);
        } else {
            output.append(mapped);
        }
    }
    return output;
}

// The shortest of kRuns runs of `convert` over `text`, in milliseconds.
template <typename Convert>
double bestMs(const std::u16string& text, Convert convert) {
    return bestOfMs(kRuns, [&] { benchmark::DoNotOptimize(convert(text).data()); });
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main() {
    const std::u16string text = menksoftCorpus();
    const double convertMs = bestMs(text, convertMenksoftToUnicode);
    const double floorMs = bestMs(text, mapPunctuationGlyphs);
    printFigure("convert_m2u_MBps", double(kTextBytes) / (1024.0 * 1024.0) / (convertMs / 1000.0), "MB/s");
    printFigure("convert_m2u_floor_ratio", convertMs / floorMs, "x");
    return 0;
}
