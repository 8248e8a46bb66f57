#pragma once

#include <QVarLengthArray>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/run_style.h"

namespace sarnel {

// One hard line of a paragraph, the text up to and with its line feed: its
// blocks (a very long hard line comes in several, see HardLineCutter) and
// the styles of each. Immutable, so trees and threads may share it; only
// the filling of a hard line of several blocks is remembered, for the last
// line length asked for.
class LineTreeLeaf {
public:
    using Blocks = QVarLengthArray<std::shared_ptr<const HardLine>, 1>;
    using BlockPieces = QVarLengthArray<StylePieces, 1>;

    LineTreeLeaf(Blocks blocks, BlockPieces pieces);

    std::span<const std::shared_ptr<const HardLine>> blocks() const { return {m_blocks.data(), std::size_t(m_blocks.size())}; }
    const StylePieces& pieces(std::size_t block) const { return m_pieces[qsizetype(block)]; }
    int length() const { return m_length; }
    int runCount() const { return m_runCount; }
    bool isEstimate() const { return m_isEstimate; }

    // Where block `block` starts, in code units and in runs, within the hard line.
    int blockStart(std::size_t block) const { return m_blockStarts[qsizetype(block)]; }
    int blockRunStart(std::size_t block) const { return m_blockRunStarts[qsizetype(block)]; }
    // The block holding run `run` (counted across the hard line's blocks).
    std::size_t blockOfRun(int run) const;
    // The block holding the code unit `offset` of the hard line (the last for its end).
    std::size_t blockAt(int offset) const;

    // The vertical lines of length `height`, run indices counted across the blocks.
    const HardLine::Fill& fill(double height) const;

private:
    Blocks m_blocks;
    BlockPieces m_pieces;
    QVarLengthArray<int, 1> m_blockStarts;     // each block's first code unit
    QVarLengthArray<int, 1> m_blockRunStarts;  // and first run
    int m_length = 0;
    int m_runCount = 0;
    bool m_isEstimate = false;
    // The filling of several blocks as one hard line.
    mutable double m_filledHeight = -1;
    mutable HardLine::Fill m_fill;
};

// What a stretch of hard lines sums up to, for one line length: hard lines,
// code units, runs and vertical lines counted, the lines' thickness added
// up (their x extent) and their ascents and descents (their baselines), and
// what the intrinsic heights take from them.
struct LineTreeSums {
    int hardLines = 0;
    int units = 0;
    int runs = 0;
    int lines = 0;
    int estimates = 0;  // hard lines that are estimates
    double thickness = 0;
    double baselines = 0;
    double longestRun = 0;
    double longestLastLine = 0;
    double minSoftLength = std::numeric_limits<double>::infinity();

    void add(const LineTreeSums& other);
    static LineTreeSums of(const LineTreeLeaf& leaf, double height);
};

// The hard lines of a paragraph in order, in a balanced tree that sums them
// up (LineTreeSums) for one line length, so that finding the hard line of an
// offset, a line or an x costs O(log n), and replacing a few hard lines
// makes a new tree in O(log n) that shares everything else with the old
// one. Persistent: a tree never changes, so paragraphs built one after
// another share theirs.
class LineTree {
public:
    struct Node;
    // A hard line found in the tree, with the sums of all before it.
    struct Found {
        const LineTreeLeaf* leaf = nullptr;
        LineTreeSums before;
        explicit operator bool() const { return leaf != nullptr; }
    };

    LineTree() = default;
    // The hard lines `leaves`, filled at `height` (not a number: not filled yet).
    LineTree(std::span<const std::shared_ptr<const LineTreeLeaf>> leaves, double height);

    double height() const { return m_height; }
    bool isEmpty() const { return !m_root; }
    const LineTreeSums& sums() const;
    int size() const { return sums().hardLines; }

    // The same hard lines filled at `height`: this tree when already filled so.
    LineTree filledAt(double height) const;
    // The hard lines [from, to) replaced by `leaves`.
    LineTree replaced(int from, int to, std::span<const std::shared_ptr<const LineTreeLeaf>> leaves) const;
    // All hard lines in order.
    std::vector<std::shared_ptr<const LineTreeLeaf>> leaves() const;
    // Calls `visit` with the index, the code units before and the leaf of
    // every hard line that is an estimate and reaches from `from` to `to`
    // (its end at or after `from`, its start at or before `to`), in order:
    // one walk of the tree, past what lies outside.
    void forEachEstimate(int from, int to,
                         const std::function<void(int index, int unitsBefore, const LineTreeLeaf& leaf)>& visit) const;

    // The hard line `index`; none beyond the last.
    Found atIndex(int index) const;
    // The hard line holding the code unit `offset`; none at or beyond the end.
    Found atOffset(int offset) const;
    // The hard line holding vertical line `line`; none beyond the last.
    Found atLine(int line) const;
    // The first hard line whose lines reach `x` across the paragraph (the
    // right edge of its last line at or beyond it); none beyond the last.
    Found atX(double x) const;
    // The first hard line whose lines' ascents and descents reach beyond `extent`.
    Found atBaselines(double extent) const;
    // The hard line holding run `run`.
    Found atRun(int run) const;

private:
    explicit LineTree(std::shared_ptr<const Node> root, double height) : m_root(std::move(root)), m_height(height) {}

    std::shared_ptr<const Node> m_root;
    double m_height = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace sarnel
