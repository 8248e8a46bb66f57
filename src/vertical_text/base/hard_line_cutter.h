#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "vertical_text/base/run_style.h"
#include "vertical_text/base/text_edit.h"
#include "vertical_text/base/text_run_cache.h"

class HardLine;

// The hard lines (and blocks) a paragraph was built from, with their styles
// and where each starts in its text; the next build of an edited text takes
// those outside the edit from here by position.
struct HardLineBuild {
    std::vector<std::shared_ptr<const HardLine>> lines;
    std::vector<StylePieces> pieces;  // each one's styles
    std::vector<qsizetype> starts;    // each one's offset in the text
    // The style of the whole text, when it was in one: the next build in
    // that style may take whole lines over without looking at them.
    std::optional<int> plainStyleId;
    std::vector<std::size_t> estimates;  // indices of the hard lines that are estimates
};

// Cuts a paragraph's text into hard lines (each ending after its line feed),
// and a very long one into blocks, and finds them measured through a cache.
// Hard lines and blocks that an earlier build shares with the text, at its
// start or end and in the same styles, are taken from it by position; the
// others are looked up by text and styles, and measured if new. One cutter
// cuts one text.
class HardLineCutter {
public:
    // A stretch of the text in one style; the stretches cover the text in order.
    struct Stretch {
        qsizetype length = 0;
        int styleId = 0;
    };
    // An earlier build, its text, and the ends that text shares with the one cut now.
    struct Earlier {
        const QString& text;
        const HardLineBuild& build;
        SharedEnds shared;
    };

    // `progressiveFocus`: see MongolParagraphBuilder::setProgressiveFocus.
    HardLineCutter(TextRunCache& cache, const QString& text, std::optional<qsizetype> progressiveFocus,
                   std::optional<Earlier> earlier);

    HardLineBuild cut(std::span<const Stretch> stretches);

private:
    // Whether an estimate of the earlier build, now at `start` and `length`
    // long, is kept as it is: while the background still has it and the
    // focus is elsewhere. Near the focus it is measured at once.
    bool keepsEstimate(const HardLine& line, qsizetype start, qsizetype length) const;
    // The hard line of the earlier build at `start` and `length` long in `pieces`, if any.
    std::shared_ptr<const HardLine> reusable(qsizetype start, qsizetype length, const StylePieces& pieces) const;
    void addBlock(qsizetype start, qsizetype end, StylePieces pieces);
    // Ends the hard line collected so far, cut into blocks when very long.
    void finishHardLine();
    // Cuts [from, to) of the text, in the style `styleId`, at its line feeds.
    void cutText(qsizetype from, qsizetype to, int styleId);
    // Takes the earlier build's hard lines [from, to) over as they are,
    // `shift` code units later in the text; an estimate among them that is
    // not kept is looked up again.
    void takeOver(std::size_t from, std::size_t to, qsizetype shift);
    // Looks up (or measures) the hard lines not taken from the earlier build.
    void lookUpMissing();

    TextRunCache& m_cache;
    const QString& m_text;
    std::optional<qsizetype> m_focus;
    static inline const QString kNoText;
    static inline const HardLineBuild kNoBuild;
    const QString& m_lastText;
    const HardLineBuild& m_last;
    qsizetype m_prefix = 0;  // code units the text shares with the earlier build's at the start
    qsizetype m_suffix = 0;  // and at the end
    qsizetype m_shift = 0;   // how much longer the text is than the earlier build's

    HardLineBuild m_result;
    std::vector<std::size_t> m_toLookUp; // indices of the hard lines not taken from the earlier build
    std::vector<std::size_t> m_mayBeEstimates;  // indices of the hard lines that may be estimates, in order
    StylePieces m_linePieces;            // of the hard line being collected
    qsizetype m_lineStart = 0;
    qsizetype m_lineEnd = 0;
};
