// A paragraph laid out again after an edit, through the same painter told
// the edit (which takes from its last build what the edit left alone), has
// the lines of the edited text laid out afresh; also with a stretch of the
// text in a larger size (a search highlight, say) that moves with the edit.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "fuzz_input.h"
#include "gui_fuzz_setup.h"
#include "vertical_text/base/mongol_text_painter.h"
#include "vertical_text/editing/text_editing_value.h"

using namespace sarnel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startGuiForFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    // The first byte picks the line length; the next three the edit: where it
    // starts, how much it removes and how many of the last units it inserts.
    const double lineLength = 4.0 + data[0] * 4.0;
    const std::u16string units = utf16Units(data + 4, size - 4);
    const qsizetype insertedLength = std::min<qsizetype>(data[3] % 16, qsizetype(units.size()));
    const QString text = qstringOf(std::u16string_view(units).substr(0, units.size() - std::size_t(insertedLength)));
    const QString inserted = qstringOf(std::u16string_view(units).substr(units.size() - std::size_t(insertedLength)));
    const int start = int(data[1] * text.size() / 255);
    const int end = std::min(int(text.size()), start + data[2] % 32);
    const TextRope before(text);
    const TextEditingValue value = TextEditingValue(before).replaced({start, end}, inserted);
    const QString& edited = value.text.toString();
    const std::optional<TextEdit> edit = value.editFrom(before);

    TextStyle style;
    style.fontFamily = QStringLiteral("OyunHaraTig");
    style.fontSize = 22;
    // The top bit of the fourth byte asks for a stretch in a larger size; the
    // next three bits place it, the third byte's top bits give its length.
    // After the edit it stays where it was before the edit, moves with the
    // text after it, and goes where the edit touched it.
    TextStyle larger = style;
    larger.fontSize = 30;
    const bool highlighted = (data[3] & 0x80) != 0;
    const qsizetype highlightStart = ((data[3] >> 4) & 7) * text.size() / 8;
    const qsizetype highlightEnd = std::min<qsizetype>(text.size(), highlightStart + 1 + (data[2] >> 5) * 3);
    std::optional<std::pair<qsizetype, qsizetype>> movedHighlight;
    if (highlightEnd <= start) {
        movedHighlight.emplace(highlightStart, highlightEnd);
    } else if (highlightStart >= end) {
        const qsizetype shift = edited.size() - text.size();
        movedHighlight.emplace(highlightStart + shift, highlightEnd + shift);
    }
    const auto spanOf = [&](const TextRope& rope, std::optional<std::pair<qsizetype, qsizetype>> highlight) {
        if (!highlighted || !highlight || highlight->first >= highlight->second) return TextSpan(rope, style);
        const auto [from, to] = *highlight;
        return TextSpan(style, {TextSpan(rope.sliced(0, from), style), TextSpan(rope.sliced(from, to - from), larger),
                                TextSpan(rope.sliced(to), style)});
    };
    const TextSpan spanBefore = spanOf(before, std::pair(highlightStart, highlightEnd));
    const TextSpan spanAfter = spanOf(value.text, movedHighlight);
    // Qt may measure a character that needs a fallback font differently the
    // first time, before it has loaded that font; measuring both texts once
    // first keeps that out of what is compared here.
    MongolTextPainter(TextSpan(text + edited, style)).layout(0, lineLength);
    MongolTextPainter(TextSpan(text + edited, larger)).layout(0, lineLength);
    MongolTextPainter painter(spanBefore);
    painter.layout(0, lineLength);
    require(edit.has_value() || edited == text, "an edit that changes the text comes with its record");
    if (edit) painter.setEditedText(spanAfter, edit->sharedEnds(edited.size()));
    painter.layout(0, lineLength);
    MongolTextPainter fresh(spanAfter);
    fresh.layout(0, lineLength);

    const std::vector<MongolLineSummary> lines = painter.lineSummaries();
    const std::vector<MongolLineSummary> expected = fresh.lineSummaries();
    require(lines.size() == expected.size(), "as many lines as a fresh layout");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        require(lines[i].start == expected[i].start && lines[i].end == expected[i].end,
                "each line holds the text of the fresh layout's line");
        require(std::abs(lines[i].length - expected[i].length) < 1e-6 &&
                    std::abs(lines[i].thickness - expected[i].thickness) < 1e-6,
                "each line is as long and thick as the fresh layout's line");
    }
    return 0;
}
