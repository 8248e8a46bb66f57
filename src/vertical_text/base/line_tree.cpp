/*
 * Keeps a paragraph's hard lines in a balanced tree whose nodes carry the totals of their
 * subtrees, so that a line is found by index, offset, run or position without walking them all.
 * Building fills the leaves at one height and sums them bottom up. An edit splits and merges,
 * copying only the nodes along the cuts, so the earlier tree stays as it was and shares the rest.
 * Lookups go down from the root, adding up what lies before. Nodes joined into one tree must be
 * filled at the same height, or their totals would not belong together.
 */
#include "vertical_text/base/line_tree.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace sarnel {

// ---- LineTreeLeaf

LineTreeLeaf::LineTreeLeaf(Blocks blocks, BlockPieces pieces) : m_blocks(std::move(blocks)), m_pieces(std::move(pieces)) {
    // Starts are noted before the block is added: blocks of 4000 and 3000 code units give starts 0
    // and 4000 and a length of 7000. One estimated block makes the whole leaf an estimate.
    for (const auto& block : m_blocks) {
        m_blockStarts.push_back(m_length);
        m_blockRunStarts.push_back(m_runCount);
        m_length += block->length();
        m_runCount += int(block->runs().size());
        m_isEstimate = m_isEstimate || block->isEstimate();
    }
}

namespace {

// The index of the last of `starts` (ascending, the first 0) at or before `value`.
std::size_t lastAtOrBefore(const QVarLengthArray<int, 1>& starts, int value) {
    // With starts 0 and 4000, 3999 gives 0 and 4000 gives 1. Of equal starts the last wins, so a
    // block without runs is passed over; a negative value gives 0.
    const auto after = std::upper_bound(starts.begin(), starts.end(), value);
    return std::size_t(std::max<std::ptrdiff_t>(after - starts.begin() - 1, 0));
}

}  // namespace

std::size_t LineTreeLeaf::blockOfRun(int run) const {
    return m_blocks.size() == 1 ? 0 : lastAtOrBefore(m_blockRunStarts, run);
}

std::size_t LineTreeLeaf::blockAt(int offset) const {
    return m_blocks.size() == 1 ? 0 : lastAtOrBefore(m_blockStarts, offset);
}

// A single block answers for itself. For several, the leaf keeps the fill of one height, so asking
// for another height overwrites what an earlier returned reference shows.
const HardLine::Fill& LineTreeLeaf::fill(double height) const {
    if (m_blocks.size() == 1) return m_blocks.front()->fill(height);
    if (height != m_filledHeight) {
        m_fill = HardLine::fillBlocks(blocks(), height);
        m_filledHeight = height;
    }
    return m_fill;
}

// ---- LineTreeSums

void LineTreeSums::add(const LineTreeSums& other) {
    // Sums start from LineTreeSums{}, so the initial values of the maxima and the minimum have to
    // be neutral here.
    hardLines += other.hardLines;
    units += other.units;
    runs += other.runs;
    lines += other.lines;
    estimates += other.estimates;
    thickness += other.thickness;
    baselines += other.baselines;
    longestRun = std::max(longestRun, other.longestRun);
    longestLastLine = std::max(longestLastLine, other.longestLastLine);
    minSoftLength = std::min(minSoftLength, other.minSoftLength);
}

LineTreeSums LineTreeSums::of(const LineTreeLeaf& leaf, double height) {
    LineTreeSums sums;
    sums.hardLines = 1;
    sums.units = leaf.length();
    sums.runs = leaf.runCount();
    sums.estimates = leaf.isEstimate() ? 1 : 0;
    // A height that is not a number means not filled yet: only the counts that need no layout are
    // set, and the leaf is not filled.
    if (std::isnan(height)) return sums;
    const HardLine::Fill& fill = leaf.fill(height);
    sums.lines = int(fill.lines.size());
    for (const FilledLine& line : fill.lines) {
        sums.thickness += line.thickness;
        sums.baselines += line.ascent + line.descent;
    }
    sums.longestRun = fill.longestRun;
    sums.longestLastLine = fill.lastLineLength;
    sums.minSoftLength = fill.minSoftLength;
    return sums;
}

// ---- LineTree

// A node of the tree: a treap, kept balanced by random priorities (a node's
// is never below its children's), each node one hard line.
struct LineTree::Node {
    // Subtrees are shared between trees, so a node must not change once its tree is built;
    // makeNode copies it instead.
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
    std::shared_ptr<const LineTreeLeaf> leaf;
    std::uint32_t priority = 0;
    // Kept apart from the subtree's sums so that a copied node can be summed again without going
    // back to the leaf's fill.
    LineTreeSums own;   // the hard line's own
    LineTreeSums sums;  // of the whole subtree
};

namespace {

using Node = LineTree::Node;
using NodePtr = std::shared_ptr<const Node>;

std::uint32_t nextPriority() {
    // splitmix64 over a counter: well spread, and cheap.
    static std::atomic<std::uint64_t> counter{0x9E3779B97F4A7C15ULL};
    // Each call draws its own counter value, also across threads. Relaxed order is enough, as no
    // other data is published through the counter.
    std::uint64_t z = counter.fetch_add(0x9E3779B97F4A7C15ULL, std::memory_order_relaxed);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

// Copies `model` with new children. The priority goes along, which keeps the heap order through
// splits and merges, and the children's sums are read before the pointers are moved away.
NodePtr makeNode(const Node& model, NodePtr left, NodePtr right) {
    auto node = std::make_shared<Node>();
    node->leaf = model.leaf;
    node->priority = model.priority;
    node->own = model.own;
    node->sums = left ? left->sums : LineTreeSums{};
    node->sums.add(model.own);
    if (right) node->sums.add(right->sums);
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

// Every hard line of `a` comes before those of `b`. The root of higher priority stays on top and
// the other tree is merged into its inner side, so only nodes along the seam are copied.
NodePtr merge(const NodePtr& a, const NodePtr& b) {
    if (!a) return b;
    if (!b) return a;
    if (a->priority >= b->priority) return makeNode(*a, a->left, merge(a->right, b));
    return makeNode(*b, merge(a, b->left), b->right);
}

// The first `count` hard lines of `node`, and the rest.
std::pair<NodePtr, NodePtr> split(const NodePtr& node, int count) {
    if (!node || count <= 0) return {nullptr, node};
    // A subtree wholly on one side is handed over as it is, uncopied; counts out of range end up
    // here or in the line above.
    if (count >= node->sums.hardLines) return {node, nullptr};
    const int leftCount = node->left ? node->left->sums.hardLines : 0;
    if (count <= leftCount) {
        auto [first, rest] = split(node->left, count);
        return {std::move(first), makeNode(*node, std::move(rest), node->right)};
    }
    // With 3 hard lines on the left and a count of 5, the left subtree and this node make 4, so 1
    // more is taken from the right.
    auto [first, rest] = split(node->right, count - leftCount - 1);
    return {makeNode(*node, node->left, std::move(first)), std::move(rest)};
}

// Both children must have their final sums already.
void finishSums(Node& node) {
    node.sums = node.left ? node.left->sums : LineTreeSums{};
    node.sums.add(node.own);
    if (node.right) node.sums.add(node.right->sums);
}

// Sums up the subtree of `node` bottom up; its nodes are not shared yet.
void sumUp(const NodePtr& node) {
    if (!node) return;
    sumUp(node->left);
    sumUp(node->right);
    // The cast is allowed because build() made these nodes as non-const objects.
    finishSums(const_cast<Node&>(*node));
}

// A treap of `leaves` in order, each filled at `height`: the Cartesian
// tree of random priorities, made in one pass.
NodePtr build(std::span<const std::shared_ptr<const LineTreeLeaf>> leaves, double height) {
    // The right spine of the tree so far, root first, with priorities that never rise towards the
    // end. Each node is pushed once and popped at most once, so the pass is linear.
    std::vector<std::shared_ptr<Node>> spine;
    for (const auto& leaf : leaves) {
        auto node = std::make_shared<Node>();
        node->leaf = leaf;
        node->priority = nextPriority();
        node->own = LineTreeSums::of(*leaf, height);
        std::shared_ptr<Node> last;
        while (!spine.empty() && spine.back()->priority < node->priority) {
            last = std::move(spine.back());
            spine.pop_back();
        }
        // The nodes popped come earlier in the text and have lower priorities, so the topmost
        // becomes the left child, the others hanging below it. Priorities 5, 3, 4 leave 5 as root,
        // 4 on its right and 3 to the left of 4.
        node->left = std::move(last);
        if (!spine.empty()) spine.back()->right = node;
        spine.push_back(std::move(node));
    }
    if (spine.empty()) return nullptr;
    NodePtr root = spine.front();
    // Sums wait until now because children still change while the spine is being worked on.
    sumUp(root);
    return root;
}

void collect(const Node* node, std::vector<std::shared_ptr<const LineTreeLeaf>>& out) {
    // In order, without recursion down the right spines.
    while (node) {
        collect(node->left.get(), out);
        out.push_back(node->leaf);
        node = node->right.get();
    }
}

// The first hard line for which `reaches(sums up to and with it)` holds.
template <typename Reaches>
LineTree::Found descend(const Node* node, Reaches reaches) {
    // `before` sums all hard lines ahead of the current subtree. `reaches` must stay true once it
    // is true for a shorter stretch, or whole subtrees would be skipped wrongly.
    LineTreeSums before;
    while (node) {
        LineTreeSums leftEnd = before;
        if (node->left) {
            leftEnd.add(node->left->sums);
            if (reaches(leftEnd)) {
                node = node->left.get();
                continue;
            }
        }
        LineTreeSums ownEnd = leftEnd;
        ownEnd.add(node->own);
        // The leaf is a plain pointer, valid only while a tree or another owner holds it. For
        // units 10, 5 and 8, offset 12 gives the second hard line, with 10 units before it.
        if (reaches(ownEnd)) return {node->leaf.get(), leftEnd};
        before = ownEnd;
        node = node->right.get();
    }
    return {};
}

// Gives sums() something to refer to when the tree is empty.
const LineTreeSums kNoSums;

}  // namespace

LineTree::LineTree(std::span<const std::shared_ptr<const LineTreeLeaf>> leaves, double height)
    : m_root(build(leaves, height)), m_height(height) {}

const LineTreeSums& LineTree::sums() const { return m_root ? m_root->sums : kNoSums; }

LineTree LineTree::filledAt(double height) const {
    // The same height shares the root; another one builds every node anew around the same leaves.
    if (height == m_height) return *this;
    return LineTree(leaves(), height);
}

LineTree LineTree::replaced(int from, int to, std::span<const std::shared_ptr<const LineTreeLeaf>> leaves) const {
    // Hard lines [from, to) are swapped for `leaves`; with `from` equal to `to` this only inserts.
    // The new ones are filled at this tree's height so that their sums fit those kept.
    auto [head, rest] = split(m_root, from);
    auto [removed, tail] = split(rest, to - from);
    return LineTree(merge(merge(head, build(leaves, m_height)), tail), m_height);
}

std::vector<std::shared_ptr<const LineTreeLeaf>> LineTree::leaves() const {
    std::vector<std::shared_ptr<const LineTreeLeaf>> result;
    result.reserve(std::size_t(size()));
    collect(m_root.get(), result);
    return result;
}

namespace {

// `index` and `units`: the hard lines and code units before `node`.
void visitEstimates(const Node* node, int index, int units, int from, int to,
                    const std::function<void(int, int, const LineTreeLeaf&)>& visit) {
    // Subtrees without estimates or outside the range are skipped. Both ends are inclusive: with
    // hard lines of 10 units, the range 10 to 10 touches the first and the second.
    while (node && node->sums.estimates > 0 && units + node->sums.units >= from && units <= to) {
        const int leftLines = node->left ? node->left->sums.hardLines : 0;
        const int leftUnits = node->left ? node->left->sums.units : 0;
        visitEstimates(node->left.get(), index, units, from, to, visit);
        const int ownStart = units + leftUnits;
        if (node->own.estimates > 0 && ownStart + node->own.units >= from && ownStart <= to) {
            visit(index + leftLines, ownStart, *node->leaf);
        }
        // Going right, everything up to and with this hard line now lies before the subtree.
        index += leftLines + 1;
        units = ownStart + node->own.units;
        node = node->right.get();
    }
}

}  // namespace

void LineTree::forEachEstimate(int from, int to, const std::function<void(int, int, const LineTreeLeaf&)>& visit) const {
    visitEstimates(m_root.get(), 0, 0, from, to, visit);
}

LineTree::Found LineTree::atIndex(int index) const {
    return descend(m_root.get(), [index](const LineTreeSums& s) { return s.hardLines > index; });
}

LineTree::Found LineTree::atOffset(int offset) const {
    // Strictly greater, so an offset where a hard line starts belongs to that line; the offset at
    // the very end of the text finds none.
    return descend(m_root.get(), [offset](const LineTreeSums& s) { return s.units > offset; });
}

LineTree::Found LineTree::atLine(int line) const {
    // In a tree not yet filled the line counts are 0, so no line from 0 up is found.
    return descend(m_root.get(), [line](const LineTreeSums& s) { return s.lines > line; });
}

LineTree::Found LineTree::atX(double x) const {
    // Unlike the other lookups this accepts equality: an x on the border of two hard lines gives
    // the earlier one.
    return descend(m_root.get(), [x](const LineTreeSums& s) { return s.thickness >= x; });
}

LineTree::Found LineTree::atBaselines(double extent) const {
    return descend(m_root.get(), [extent](const LineTreeSums& s) { return s.baselines > extent; });
}

LineTree::Found LineTree::atRun(int run) const {
    // Hard lines without runs add nothing to the sum and are never the one found for a run from 0
    // up.
    return descend(m_root.get(), [run](const LineTreeSums& s) { return s.runs > run; });
}

}  // namespace sarnel
