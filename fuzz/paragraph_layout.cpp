// The paragraph layout: its lines follow one another without a gap or an
// overlap and cover the whole text, at any line length. With the thresholds
// lowered, texts of a few hundred units are measured on several threads or,
// laid out about a focus, mostly in the background; once that is done they
// have the lines of a layout at once.
#include <QCoreApplication>
#include <QThread>
#include <cmath>
#include <cstdint>

#include "fuzz_input.h"
#include "gui_fuzz_setup.h"
#include "vertical_text/base/mongol_text_painter.h"
#include "vertical_text/base/text_run_cache.h"

using namespace sarnel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startGuiForFuzzing(argc, argv);
    TextRunCache::setThresholds({64, 256, 48});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first byte picks the line length, from a few pixels to unbounded;
    // the second, when odd, a focus to lay the text out about.
    const double lineLength = data[0] == 255 ? MongolTextPainter::kUnbounded : 4.0 + data[0] * 4.0;
    const QString text = qstringOf(utf16Units(data + 2, size - 2));
    TextStyle style;
    style.fontFamily = QStringLiteral("OyunHaraTig");
    style.fontSize = 22;
    MongolTextPainter painter(TextSpan(text, style));
    if (data[1] & 1) painter.setProgressiveFocus(data[1] * text.size() / 255);
    painter.layout(0, lineLength);

    int covered = 0;
    for (const MongolLineSummary& line : painter.lineSummaries()) {
        if (line.start < 0) continue;  // the empty line after a final line break
        require(line.start == covered, "a line starts where the last ended");
        require(line.end > line.start, "a line holds text");
        require(std::isfinite(line.thickness) && line.thickness >= 0, "a line has a thickness");
        covered = line.end;
    }
    require(covered == text.size(), "the lines cover the text");
    require(std::isfinite(painter.width()) && std::isfinite(painter.height()), "the paragraph has a size");

    if (!painter.isEstimated()) return 0;
    while (painter.runCache()->isMeasuringInBackground()) {
        QCoreApplication::processEvents();
        QThread::yieldCurrentThread();
    }
    painter.markNeedsLayout();
    painter.layout(0, lineLength);
    MongolTextPainter atOnce(TextSpan(text, style));
    atOnce.layout(0, lineLength);
    const std::vector<MongolLineSummary> lines = painter.lineSummaries();
    const std::vector<MongolLineSummary> expected = atOnce.lineSummaries();
    require(!painter.isEstimated() && lines.size() == expected.size(), "measured in the background, as many lines as at once");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        require(lines[i].start == expected[i].start && lines[i].end == expected[i].end &&
                    std::abs(lines[i].thickness - expected[i].thickness) < 1e-6,
                "measured in the background, each line is the line laid out at once");
    }
    return 0;
}
