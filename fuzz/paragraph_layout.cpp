// The paragraph layout: its lines follow one another without a gap or an
// overlap and cover the whole text, at any line length.
#include <cmath>
#include <cstdint>

#include "fuzz_input.h"
#include "gui_fuzz_setup.h"
#include "vertical_text/base/mongol_text_painter.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startGuiForFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the line length, from a few pixels to unbounded.
    const double lineLength = data[0] == 255 ? MongolTextPainter::kUnbounded : 4.0 + data[0] * 4.0;
    const QString text = qstringOf(utf16Units(data + 1, size - 1));
    TextStyle style;
    style.fontFamily = QStringLiteral("OyunHaraTig");
    style.fontSize = 22;
    MongolTextPainter painter(TextSpan(text, style));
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
    return 0;
}
