#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "vertical_text/base/line_tree.h"
#include "vertical_text/base/run_style.h"
#include "vertical_text/base/text_edit.h"
#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

class HardLine;

// Cuts a paragraph's text into hard lines (each ending after its line feed),
// and a very long one into blocks, and finds them measured through a cache,
// as the line tree of the paragraph. What an earlier paragraph's tree shares
// with the text, at its start or end and in the same styles, is taken from
// it by position: where the styles of those ends are unchanged, whole hard
// lines, without looking at their text, so that a key typed in a book costs
// its own hard line, highlights or not. The other hard lines are looked up
// by text and styles, and measured if new.
// One cutter cuts one text.
class HardLineCutter {
public:
    // A stretch of the text in one style; the stretches cover the text in order.
    struct Stretch {
        qsizetype length = 0;
        int styleId = 0;
    };
    // An earlier paragraph's text, tree and stretches, the ends that text
    // shares with the one cut now, and the cache's estimates generation when
    // the tree's estimates were last looked at (those not measured then were
    // all pending or near the focus).
    struct Earlier {
        const TextRope& text;
        const LineTree& tree;
        std::span<const Stretch> stretches;
        SharedEnds shared;
        std::uint64_t estimatesCheckedAt = 0;
    };
    struct Result {
        LineTree tree;  // filled at the earlier tree's line length, if any
        std::vector<Stretch> stretches;  // those cut, for the next build
        std::uint64_t estimatesCheckedAt = 0;  // the cache's estimates generation
    };

    // `progressiveFocus`: see MongolParagraphBuilder::setProgressiveFocus.
    HardLineCutter(TextRunCache& cache, const TextRope& text, std::optional<qsizetype> progressiveFocus,
                   std::optional<Earlier> earlier);

    Result cut(std::span<const Stretch> stretches);

private:
    // One hard line being cut: its blocks, those still to look up empty.
    struct PendingLine {
        LineTreeLeaf::Blocks blocks;
        LineTreeLeaf::BlockPieces pieces;
        qsizetype start = 0;
    };

    // Whether the estimated block `line`, now at `start` and `length` long,
    // is kept as it is: while the background still has it and the focus is
    // elsewhere. Near the focus it is measured at once.
    bool keepsEstimate(const HardLine& line, qsizetype start, qsizetype length) const;
    // The block of the earlier tree at `start` (of the text cut now) and
    // `length` long in `pieces`, where the earlier text holds it unchanged.
    std::shared_ptr<const HardLine> reusable(qsizetype start, qsizetype length, const StylePieces& pieces) const;
    void addBlock(qsizetype start, qsizetype end, StylePieces pieces);
    // Ends the hard line collected so far, cut into blocks when very long.
    void finishHardLine();
    // Cuts [from, to) of the text, in the style `styleId`, at its line feeds.
    void cutText(qsizetype from, qsizetype to, int styleId);
    // Cuts [from, to) of the text, styled by `stretches` (which cover it all).
    void cutText(qsizetype from, qsizetype to, std::span<const Stretch> stretches);
    // Looks up (or measures) the blocks not taken from the earlier tree, and
    // makes the pending hard lines leaves.
    std::vector<std::shared_ptr<const LineTreeLeaf>> finishLines();
    // The earlier tree's leaves kept as they are, with their estimates that
    // are not kept looked up again: all of them when some stopped being
    // pending since the earlier tree was looked at, else those near the focus.
    LineTree refreshEstimates(LineTree tree) const;

    TextRunCache& m_cache;
    const TextRope& m_text;
    std::optional<qsizetype> m_focus;
    std::optional<Earlier> m_earlier;
    qsizetype m_prefix = 0;  // code units the text shares with the earlier text at the start
    qsizetype m_suffix = 0;  // and at the end
    qsizetype m_shift = 0;   // how much longer the text is than the earlier one

    std::vector<PendingLine> m_lines;
    StylePieces m_linePieces;  // of the hard line being collected
    qsizetype m_lineStart = 0;
    qsizetype m_lineEnd = 0;
};

}  // namespace sarnel
