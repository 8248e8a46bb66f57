/*
 * Keeps text as a treap of chunks ordered by position, where a node stores the length of its
 * subtree instead of its own offset. Edits come down to two operations: split cuts a tree at an
 * offset and merge joins two trees, and both copy the nodes on their path and share the rest.
 * Reads walk down from the root, working out offsets from the subtree lengths, or visit the chunks
 * in order through visitForward and visitBackward. Nodes are filled in before a rope holds them;
 * after that, just the cached flat string is written, once.
 */
#include "vertical_text/base/text_rope.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <tuple>
#include <vector>

namespace sarnel {

namespace {

// A string is cut into chunks of this many code units.
constexpr qsizetype kChunkLength = 2048;
// The text an edit brings is copied together with neighbouring chunks while
// they all come to no more than this, so typing does not leave a chunk per key.
constexpr qsizetype kMergeLength = 1024;

// The counter is shared by all threads. Relaxed order is enough, since a caller needs a distinct
// counter value and nothing else is published through it. The upper half of the mixed value is
// returned.
std::uint32_t nextPriority() {
    // splitmix64 over a counter: well spread, and cheap.
    static std::atomic<std::uint64_t> counter{0x2545F4914F6CDD1DULL};
    std::uint64_t z = counter.fetch_add(0x9E3779B97F4A7C15ULL, std::memory_order_relaxed);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

}  // namespace

// A node of the tree, a treap (a node's random priority is never below its
// children's), each node one chunk: a view of `buffer`, which other chunks
// may share.
struct TextRope::Node {
    // Children are const because many ropes may point at the same subtree; a change makes a new
    // node instead.
    std::shared_ptr<const Node> left;
    std::shared_ptr<const Node> right;
    QString buffer;
    // An index into `buffer`, not into the text. The place in the text comes from the lengths met
    // on the way down, so one node can sit at different offsets in different ropes.
    qsizetype chunkStart = 0;
    qsizetype chunkLength = 0;
    std::uint32_t priority = 0;
    qsizetype length = 0;  // of the whole subtree
    // The subtree's text as one string, made on first request.
    mutable std::once_flag flattened;
    // Written inside the call_once of `flattened` and read after it, which is what allows a const
    // node to fill it in.
    mutable QString flat;

    QStringView chunk() const { return QStringView(buffer).sliced(chunkStart, chunkLength); }
};

namespace {

using Node = TextRope::Node;
using NodePtr = std::shared_ptr<const Node>;

qsizetype lengthOf(const NodePtr& node) { return node ? node->length : 0; }

NodePtr makeNode(QString buffer, qsizetype start, qsizetype length, std::uint32_t priority, NodePtr left,
                 NodePtr right) {
    auto node = std::make_shared<Node>();
    node->buffer = std::move(buffer);
    node->chunkStart = start;
    node->chunkLength = length;
    node->priority = priority;
    // The lengths have to be read before the children are moved away below, or they would count as
    // 0.
    node->length = lengthOf(left) + length + lengthOf(right);
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

// Copies one node of a path with new children. The chunk's string is shared and the priority kept,
// so the heap order above it still holds.
NodePtr withChildren(const Node& model, NodePtr left, NodePtr right) {
    return makeNode(model.buffer, model.chunkStart, model.chunkLength, model.priority, std::move(left),
                    std::move(right));
}

// Joins two trees where all of `a` comes before all of `b` in the text. The root with the higher
// priority stays on top, and the other tree goes down its inner edge, so both text order and heap
// order hold. The inputs stay as they were.
NodePtr merge(const NodePtr& a, const NodePtr& b) {
    if (!a) return b;
    if (!b) return a;
    if (a->priority >= b->priority) return withChildren(*a, a->left, merge(a->right, b));
    return withChildren(*b, merge(a, b->left), b->right);
}

// The first `offset` code units of `node`, and the rest; a chunk cut in two
// becomes two views of its string.
std::pair<NodePtr, NodePtr> split(const NodePtr& node, qsizetype offset) {
    // Offsets outside the tree are clamped here: 0 or less puts everything in the second part, the
    // length or more puts everything in the first.
    if (!node || offset <= 0) return {nullptr, node};
    if (offset >= node->length) return {node, nullptr};
    const qsizetype leftLength = lengthOf(node->left);
    // An offset right at the chunk's start goes left, and one at its end goes right below, so a
    // cut inside the chunk leaves at least one code unit on both sides and no empty chunk arises.
    if (offset <= leftLength) {
        auto [first, rest] = split(node->left, offset);
        return {std::move(first), withChildren(*node, std::move(rest), node->right)};
    }
    const qsizetype chunkEnd = leftLength + node->chunkLength;
    if (offset >= chunkEnd) {
        auto [first, rest] = split(node->right, offset - chunkEnd);
        return {withChildren(*node, node->left, std::move(first)), std::move(rest)};
    }
    // Inside this chunk: its head stays here, its tail goes with the right side.
    const qsizetype cut = offset - leftLength;
    // The head may keep the priority because it keeps the left children it already outranked. The
    // tail gets a fresh one and has to go through merge, since nodes on the right may outrank it.
    NodePtr head = makeNode(node->buffer, node->chunkStart, cut, node->priority, node->left, nullptr);
    NodePtr tail = makeNode(node->buffer, node->chunkStart + cut, node->chunkLength - cut, nextPriority(), nullptr,
                            nullptr);
    return {std::move(head), merge(tail, node->right)};
}

// A treap of the chunks of `text`, views of it all: the Cartesian tree of
// random priorities, made in one pass.
NodePtr build(const QString& text) {
    // The right edge of the tree so far, root first, with priorities that do not rise towards the
    // back. A text of 5000 code units gives chunks of 2048, 2048 and 904.
    std::vector<std::shared_ptr<Node>> spine;
    for (qsizetype start = 0; start < text.size(); start += kChunkLength) {
        auto node = std::make_shared<Node>();
        node->buffer = text;
        node->chunkStart = start;
        node->chunkLength = std::min(kChunkLength, text.size() - start);
        node->priority = nextPriority();
        std::shared_ptr<Node> last;
        // Nodes of lower priority leave the edge. The last one popped is the highest of them and
        // has the others below it, and as they all come earlier in the text they become the new
        // node's left subtree.
        while (!spine.empty() && spine.back()->priority < node->priority) {
            last = std::move(spine.back());
            spine.pop_back();
        }
        node->left = std::move(last);
        // This replaces the link to the node just popped, if there was one, which now hangs on the
        // left of the new node.
        if (!spine.empty()) spine.back()->right = node;
        spine.push_back(std::move(node));
    }
    if (spine.empty()) return nullptr;
    // The lengths, bottom up; the nodes are not shared yet.
    const std::function<qsizetype(const NodePtr&)> sum = [&sum](const NodePtr& node) -> qsizetype {
        if (!node) return 0;
        // The nodes were created non-const above and are still known to this function alone, so
        // writing through the cast is allowed.
        auto& mutableNode = const_cast<Node&>(*node);
        mutableNode.length = sum(node->left) + node->chunkLength + sum(node->right);
        return mutableNode.length;
    };
    NodePtr root = spine.front();
    sum(root);
    return root;
}

// The length of the first (last) chunk of `node`.
qsizetype firstChunkLength(const Node* node) {
    while (node->left) node = node->left.get();
    return node->chunkLength;
}

qsizetype lastChunkLength(const Node* node) {
    while (node->right) node = node->right.get();
    return node->chunkLength;
}

// `base` is the text offset of the subtree's first code unit. The walk recurses into left children
// and loops down the right ones; false means that `visit` asked to stop, and has to be passed up
// through each level.
bool visitForward(const Node* node, qsizetype base, qsizetype from, qsizetype to,
                  const std::function<bool(QStringView, qsizetype)>& visit) {
    while (node) {
        const qsizetype leftLength = lengthOf(node->left);
        if (from < base + leftLength && !visitForward(node->left.get(), base, from, to, visit)) return false;
        const qsizetype chunkStart = base + leftLength;
        const qsizetype chunkEnd = chunkStart + node->chunkLength;
        if (chunkEnd > from && chunkStart < to) {
            const qsizetype clippedStart = std::max(from, chunkStart);
            const qsizetype clippedEnd = std::min(to, chunkEnd);
            if (!visit(node->chunk().sliced(clippedStart - chunkStart, clippedEnd - clippedStart), clippedStart)) {
                return false;
            }
        }
        // Nothing to the right can meet the range once it ends within or at this chunk.
        if (to <= chunkEnd) return true;
        base = chunkEnd;
        node = node->right.get();
    }
    return true;
}

// The mirror of visitForward: right subtree, chunk, then left. Pieces come last to first, but the
// offset given with each is still that of its first code unit.
bool visitBackward(const Node* node, qsizetype base, qsizetype from, qsizetype to,
                   const std::function<bool(QStringView, qsizetype)>& visit) {
    while (node) {
        const qsizetype leftLength = lengthOf(node->left);
        const qsizetype chunkStart = base + leftLength;
        const qsizetype chunkEnd = chunkStart + node->chunkLength;
        if (to > chunkEnd && !visitBackward(node->right.get(), chunkEnd, from, to, visit)) return false;
        if (chunkEnd > from && chunkStart < to) {
            const qsizetype clippedStart = std::max(from, chunkStart);
            const qsizetype clippedEnd = std::min(to, chunkEnd);
            if (!visit(node->chunk().sliced(clippedStart - chunkStart, clippedEnd - clippedStart), clippedStart)) {
                return false;
            }
        }
        if (from >= chunkStart) return true;
        node = node->left.get();
    }
    return true;
}

// One chunk of `text`'s own string.
NodePtr chunkOf(QString text) {
    // The size is taken first because the string is moved away in the call. An empty string gives
    // no node, which keeps empty chunks out of the tree.
    const qsizetype length = text.size();
    return length == 0 ? nullptr : makeNode(std::move(text), 0, length, nextPriority(), nullptr, nullptr);
}

}  // namespace

// The chunks and m_whole share the string's data. Ropes made from a root leave m_whole empty, so
// an edited text can't hand back the old string.
TextRope::TextRope(const QString& text) : m_root(build(text)), m_whole(text) {}

qsizetype TextRope::size() const { return lengthOf(m_root); }

// Going right makes `index` relative to that subtree. An index outside the text runs off the tree
// and gives a null QChar.
QChar TextRope::at(qsizetype index) const {
    const Node* node = m_root.get();
    while (node) {
        const qsizetype leftLength = lengthOf(node->left);
        if (index < leftLength) {
            node = node->left.get();
        } else if (index < leftLength + node->chunkLength) {
            return node->buffer.at(node->chunkStart + index - leftLength);
        } else {
            index -= leftLength + node->chunkLength;
            node = node->right.get();
        }
    }
    return QChar();
}

QStringView TextRope::viewWithin(qsizetype position, qsizetype n) const {
    const Node* node = m_root.get();
    while (node && n > 0) {
        const qsizetype leftLength = lengthOf(node->left);
        if (position < leftLength) {
            node = node->left.get();
        } else if (position < leftLength + node->chunkLength) {
            const qsizetype local = position - leftLength;
            // Neighbouring chunks are not tried: 20 code units from 2040 in a chunk of 2048 would
            // end at 2060, so the view is empty.
            return local + n <= node->chunkLength ? node->chunk().sliced(local, n) : QStringView();
        } else {
            position -= leftLength + node->chunkLength;
            node = node->right.get();
        }
    }
    return QStringView();
}

// `copy` is left untouched when one chunk holds the stretch, so callers should use the returned
// view and not `copy`.
QStringView TextRope::stretch(qsizetype position, qsizetype n, QString& copy) const {
    const QStringView within = viewWithin(position, n);
    if (!within.isEmpty()) return within;
    copy = mid(position, n);
    return copy;
}

void TextRope::visitChunks(qsizetype from, qsizetype to, const std::function<bool(QStringView, qsizetype)>& visit) const {
    // The range is clamped here, so callers may pass bounds past either end; an empty range or an
    // empty rope visits nothing.
    from = std::max<qsizetype>(from, 0);
    to = std::min(to, size());
    if (from < to) visitForward(m_root.get(), 0, from, to, visit);
}

QString TextRope::mid(qsizetype position, qsizetype n) const {
    const qsizetype length = size();
    if (position > length) return QString();
    if (position < 0) {
        // The part before the text counts towards `n`: mid(-2, 5) gives the first 3 code units.
        if (n >= 0) n = std::max<qsizetype>(0, n + position);
        position = 0;
    }
    // Comparing with what is left, instead of adding first, keeps a huge `n` from overflowing.
    const qsizetype end = n < 0 || n > length - position ? length : position + n;
    QString result;
    result.reserve(end - position);
    visitChunks(position, end, [&result](QStringView piece, qsizetype) {
        result.append(piece);
        return true;
    });
    return result;
}

// The clamping is left to split. Unlike in mid, a negative `n` gives an empty text here.
TextRope TextRope::sliced(qsizetype position, qsizetype n) const {
    auto [head, rest] = split(m_root, position);
    return TextRope(split(rest, n).first);
}

TextRope TextRope::operator+(const TextRope& other) const { return TextRope(merge(m_root, other.m_root)); }

TextRope TextRope::replaced(qsizetype position, qsizetype n, const TextRope& with) const {
    position = std::clamp<qsizetype>(position, 0, size());
    // Uses the position clamped just above, so the removed range can't reach past the end.
    n = std::clamp<qsizetype>(n, 0, size() - position);
    auto [head, rest] = split(m_root, position);
    NodePtr tail = split(rest, n).second;
    // Small chunks on either side of the edit are joined with what it brings
    // into one chunk, so that typing makes no chunk per key.
    NodePtr before;
    NodePtr after;
    // Typing one character after a chunk of 1000 copies 1001 code units into one chunk. After a
    // chunk of 1024 the sum is 1025, so that chunk stays shared as it is.
    if (head && lastChunkLength(head.get()) + with.size() <= kMergeLength) {
        std::tie(head, before) = split(head, head->length - lastChunkLength(head.get()));
    }
    // What was taken from the left counts too, and is 0 if nothing was: 600 before, 1 new and 500
    // after come to 1101, so the chunk after stays in the tail.
    if (tail && lengthOf(before) + with.size() + firstChunkLength(tail.get()) <= kMergeLength) {
        std::tie(after, tail) = split(tail, firstChunkLength(tail.get()));
    }
    NodePtr middle = with.m_root;
    // A single chunk with no neighbours to join is reused without a copy; a small text in several
    // chunks is gathered into one.
    const bool scattered = middle && (middle->left || middle->right);
    if (before || after || (scattered && with.size() <= kMergeLength)) {
        QString joined;
        joined.reserve(lengthOf(before) + with.size() + lengthOf(after));
        for (const TextRope& piece : {TextRope(before), with, TextRope(after)}) {
            piece.forEachChunk([&joined](QStringView chunk, qsizetype) { joined.append(chunk); });
        }
        middle = chunkOf(std::move(joined));
    }
    return TextRope(merge(merge(head, middle), tail));
}

// The reference points into this rope or its root node, so it should not be kept longer than the
// rope.
const QString& TextRope::toString() const {
    static const QString kEmpty;
    if (!m_root) return kEmpty;
    // A text made from a string is that string.
    if (m_whole.size() == m_root->length) return m_whole;
    const Node& root = *m_root;
    if (!root.left && !root.right && root.chunkStart == 0 && root.chunkLength == root.buffer.size()) return root.buffer;
    // The string is kept on the root node, so ropes sharing that root share it too, and threads
    // asking at the same time wait for one of them to make it.
    std::call_once(root.flattened, [&root, this] {
        QString flat;
        flat.reserve(root.length);
        visitChunks(0, root.length, [&flat](QStringView piece, qsizetype) {
            flat.append(piece);
            return true;
        });
        root.flat = std::move(flat);
    });
    return root.flat;
}

qsizetype TextRope::indexOf(QChar c, qsizetype from) const {
    qsizetype found = -1;
    visitChunks(from, size(), [&](QStringView piece, qsizetype offset) {
        const qsizetype at = piece.indexOf(c);
        if (at < 0) return true;
        // `at` counts within the clipped piece, so the piece's offset turns it into an index of
        // the text. Returning false ends the walk at the first match.
        found = offset + at;
        return false;
    });
    return found;
}

qsizetype TextRope::lastIndexOf(QChar c, qsizetype before) const {
    qsizetype found = -1;
    // This goes to visitBackward directly, without the clamping of visitChunks, so the range is
    // checked here. `before` itself is excluded: in "abca" with 3, the last 'a' is at 0.
    before = std::min(before, size());
    if (before <= 0) return -1;
    visitBackward(m_root.get(), 0, 0, before, [&](QStringView piece, qsizetype offset) {
        const qsizetype at = piece.lastIndexOf(c);
        if (at < 0) return true;
        found = offset + at;
        return false;
    });
    return found;
}

bool operator==(const TextRope& a, QStringView b) {
    // Equal sizes also keep the slices of `b` below in range.
    if (a.size() != b.size()) return false;
    bool equal = true;
    a.visitChunks(0, a.size(), [&](QStringView piece, qsizetype offset) {
        equal = piece == b.sliced(offset, piece.size());
        return equal;
    });
    return equal;
}

bool operator==(const TextRope& a, const TextRope& b) {
    if (a.isSameAs(b)) return true;
    if (a.size() != b.size()) return false;
    // Chunk by chunk, the pieces of one against the other's.
    std::vector<QStringView> pieces;
    // Equal texts may be cut differently. Chunks of 3 and 5 against 4 and 4 are compared in
    // stretches of 3, 1 and 4.
    b.visitChunks(0, b.size(), [&pieces](QStringView piece, qsizetype) {
        pieces.push_back(piece);
        return true;
    });
    std::size_t next = 0;
    qsizetype used = 0;  // of pieces[next]
    bool equal = true;
    a.visitChunks(0, a.size(), [&](QStringView piece, qsizetype) {
        while (!piece.isEmpty()) {
            // `next` stays in range while `a` has code units left, because the sizes are equal and
            // the collected pieces add up to all of `b`.
            const QStringView other = pieces[next].sliced(used);
            const qsizetype common = std::min(other.size(), piece.size());
            if (piece.first(common) != other.first(common)) {
                equal = false;
                return false;
            }
            piece = piece.sliced(common);
            used += common;
            if (used == pieces[next].size()) {
                ++next;
                used = 0;
            }
        }
        return true;
    });
    return equal;
}

}  // namespace sarnel
