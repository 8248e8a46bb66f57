// Converting 10 MB of Unicode Mongolian text to the Menksoft code, against a
// floor of one pass that maps every code unit through the punctuation table
// into a new string.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "common/bench_timer.h"
#include "common/corpus_generator.h"
#include "unicode/convert_unicode_to_menksoft.h"
#include "unicode/punctuation_table.h"

namespace sarnel {

namespace {

constexpr std::size_t kTextBytes = 10 * 1024 * 1024;
constexpr int kRuns = 5;

std::u16string mapPunctuation(std::u16string_view text) {
    std::u16string output;
    output.reserve(text.size());
    for (char16_t unit : text) output.push_back(punctuationToMenksoft(unit));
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
    const std::u16string text = generateMongolianCorpus(kTextBytes / sizeof(char16_t));
    const double convertMs = bestMs(text, convertUnicodeToMenksoft);
    const double floorMs = bestMs(text, mapPunctuation);
    const double megabytes = double(kTextBytes) / (1024.0 * 1024.0);
    printFigure("convert_u2m_MBps", megabytes / (convertMs / 1000.0), "MB/s");
    printFigure("convert_u2m_floor_ratio", convertMs / floorMs, "x");
    return 0;
}
