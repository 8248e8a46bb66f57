#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "vertical_text/base/run_style.h"
#include "vertical_text/base/text_run_cache.h"

class HardLine;

// Cuts a paragraph's text into hard lines (each ending after its line feed),
// and a very long one into blocks, and finds them measured through a cache.
// Hard lines and blocks that the cache's last build shares with the text, at
// its start or end and in the same styles, are taken from it by position;
// the others are looked up by text and styles, and measured if new. The
// build is remembered in the cache for the next one. One cutter cuts one text.
class HardLineCutter {
public:
    // A stretch of the text in one style; the stretches cover the text in order.
    struct Stretch {
        qsizetype length = 0;
        int styleId = 0;
    };
    struct HardLines {
        std::vector<std::shared_ptr<const HardLine>> lines;
        std::vector<StylePieces> pieces;  // each one's styles
    };

    // `progressiveFocus`: see MongolParagraphBuilder::setProgressiveFocus.
    HardLineCutter(TextRunCache& cache, const QString& text, std::optional<qsizetype> progressiveFocus);

    HardLines cut(std::span<const Stretch> stretches);

private:
    // Whether an estimate of the last build, now at `start` and `length`
    // long, is kept as it is: while the background still has it and the
    // focus is elsewhere. Near the focus it is measured at once.
    bool keepsEstimate(const HardLine& line, qsizetype start, qsizetype length) const;
    // The hard line of the last build at `start` and `length` long in `pieces`, if any.
    std::shared_ptr<const HardLine> reusable(qsizetype start, qsizetype length, const StylePieces& pieces) const;
    void addBlock(qsizetype start, qsizetype end, StylePieces pieces);
    // Ends the hard line collected so far, cut into blocks when very long.
    void finishHardLine();
    // Cuts [from, to) of the text, in the style `styleId`, at its line feeds.
    void cutText(qsizetype from, qsizetype to, int styleId);
    // Takes the last build's hard lines [from, to) over as they are, `shift`
    // code units later in the text; an estimate among them that is not kept
    // is looked up again.
    void takeOver(std::size_t from, std::size_t to, qsizetype shift);
    // Looks up (or measures) the hard lines not taken from the last build.
    void lookUpMissing();

    TextRunCache& m_cache;
    TextRunCache::BuiltText& m_last;
    const QString& m_text;
    std::optional<qsizetype> m_focus;
    qsizetype m_prefix = 0;  // code units the text shares with the last build's at the start
    qsizetype m_suffix = 0;  // and at the end
    qsizetype m_shift = 0;   // how much longer the text is than the last build's

    HardLines m_result;
    std::vector<qsizetype> m_starts;     // each hard line's offset in the text
    std::vector<std::size_t> m_toLookUp; // indices of the hard lines not taken from the last build
    std::vector<std::size_t> m_mayBeEstimates;  // indices of the hard lines that may be estimates, in order
    StylePieces m_linePieces;            // of the hard line being collected
    qsizetype m_lineStart = 0;
    qsizetype m_lineEnd = 0;
};
