#include "vertical_text/base/hard_line_cutter.h"

#include <algorithm>
#include <climits>

#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/line_breaker.h"

namespace sarnel {

namespace {

// A hard line longer than twice this is laid out in blocks of about this
// length, so that typing in it re-cuts and re-measures one block.
constexpr qsizetype kBlockLength = 1024;

// The style pieces of a hard line, `pieces`, clipped to [from, to) of it.
// Pieces of one style stay apart as they were: cutting keeps their boundaries.
StylePieces clippedPieces(std::span<const StylePiece> pieces, qsizetype from, qsizetype to) {
    StylePieces result;
    qsizetype pieceStart = 0;
    for (const StylePiece& piece : pieces) {
        const qsizetype pieceEnd = pieceStart + piece.length;
        const qsizetype length = std::min(to, pieceEnd) - std::max(from, pieceStart);
        if (length > 0) result.push_back({int(length), piece.styleId});
        pieceStart = pieceEnd;
    }
    return result;
}

// Whether the stretches `a` and `b` style the first (`fromEnd`: the last)
// `length` code units of the texts they cover alike.
bool styleAlike(std::span<const HardLineCutter::Stretch> a, std::span<const HardLineCutter::Stretch> b,
                qsizetype length, bool fromEnd) {
    const auto at = [fromEnd](std::span<const HardLineCutter::Stretch> s, std::size_t k) -> const auto& {
        return fromEnd ? s[s.size() - 1 - k] : s[k];
    };
    std::size_t i = 0;
    std::size_t j = 0;
    qsizetype inA = 0;  // code units of a's stretch i compared so far, and of b's j
    qsizetype inB = 0;
    for (qsizetype compared = 0; compared < length;) {
        while (i < a.size() && at(a, i).length == 0) ++i;
        while (j < b.size() && at(b, j).length == 0) ++j;
        if (i == a.size() || j == b.size() || at(a, i).styleId != at(b, j).styleId) return false;
        const qsizetype step = std::min({at(a, i).length - inA, at(b, j).length - inB, length - compared});
        compared += step;
        inA += step;
        inB += step;
        if (inA == at(a, i).length) {
            ++i;
            inA = 0;
        }
        if (inB == at(b, j).length) {
            ++j;
            inB = 0;
        }
    }
    return true;
}

// Where hard line `index` of `tree` starts; the text's end after the last.
qsizetype startOf(const LineTree& tree, int index) {
    const LineTree::Found found = tree.atIndex(index);
    return found ? found.before.units : tree.sums().units;
}

}  // namespace

HardLineCutter::HardLineCutter(TextRunCache& cache, const TextRope& text, std::optional<qsizetype> progressiveFocus,
                               std::optional<Earlier> earlier)
    : m_cache(cache), m_text(text), m_focus(progressiveFocus), m_earlier(std::move(earlier)) {
    if (m_earlier) {
        m_prefix = m_earlier->shared.prefix;
        m_suffix = m_earlier->shared.suffix;
        m_shift = m_text.size() - m_earlier->text.size();
    }
}

bool HardLineCutter::keepsEstimate(const HardLine& line, qsizetype start, qsizetype length) const {
    return m_cache.isPendingEstimate(line) && m_focus && !TextRunCache::isNearFocus(start, start + length, *m_focus);
}

std::shared_ptr<const HardLine> HardLineCutter::reusable(qsizetype start, qsizetype length,
                                                         const StylePieces& pieces) const {
    if (!m_earlier) return nullptr;
    qsizetype wanted = -1;
    if (start + length <= m_prefix) {
        wanted = start;
    } else if (start > m_text.size() - m_suffix) {  // the line feed before it is shared too
        wanted = start - m_shift;
    }
    if (wanted < 0) return nullptr;
    const LineTree::Found found = m_earlier->tree.atOffset(int(wanted));
    if (!found) return nullptr;
    const LineTreeLeaf& leaf = *found.leaf;
    const std::size_t block = leaf.blockAt(int(wanted - found.before.units));
    if (found.before.units + leaf.blockStart(block) != wanted) return nullptr;
    const std::shared_ptr<const HardLine>& line = leaf.blocks()[block];
    if (line->length() != length || leaf.pieces(block) != pieces) return nullptr;
    if (line->isEstimate() && !keepsEstimate(*line, start, length)) return nullptr;
    return line;
}

void HardLineCutter::addBlock(qsizetype start, qsizetype end, StylePieces pieces) {
    PendingLine& line = m_lines.back();
    line.blocks.push_back(reusable(start, end - start, pieces));
    line.pieces.push_back(std::move(pieces));
}

void HardLineCutter::finishHardLine() {
    if (m_linePieces.empty()) return;
    m_lines.push_back({{}, {}, m_lineStart});
    // Only a hard line cut anew is copied out, for the line breaker.
    const QString line = m_text.mid(m_lineStart, m_lineEnd - m_lineStart);
    qsizetype from = 0;
    while (line.size() - from > 2 * kBlockLength) {
        const qsizetype to = blockEnd(line, from, kBlockLength);
        if (to == line.size()) break;
        addBlock(m_lineStart + from, m_lineStart + to, clippedPieces(m_linePieces, from, to));
        from = to;
    }
    addBlock(m_lineStart + from, m_lineEnd,
             from == 0 ? std::move(m_linePieces) : clippedPieces(m_linePieces, from, line.size()));
    m_linePieces.clear();
    m_lineStart = m_lineEnd;
}

void HardLineCutter::cutText(qsizetype from, qsizetype to, std::span<const Stretch> stretches) {
    qsizetype start = 0;
    for (const Stretch& stretch : stretches) {
        const qsizetype end = start + stretch.length;
        if (end > from && start < to) cutText(std::max(start, from), std::min(end, to), stretch.styleId);
        start = end;
        if (start >= to) break;
    }
}

void HardLineCutter::cutText(qsizetype from, qsizetype to, int styleId) {
    while (from < to) {
        qsizetype lineFeed = m_text.indexOf(u'\n', from);
        if (lineFeed >= to) lineFeed = -1;
        const qsizetype end = lineFeed < 0 ? to : lineFeed + 1;
        m_linePieces.push_back({int(end - from), styleId});
        m_lineEnd += end - from;
        if (lineFeed >= 0) finishHardLine();
        from = end;
    }
}

std::vector<std::shared_ptr<const LineTreeLeaf>> HardLineCutter::finishLines() {
    // Every block still missing, in order, looked up at once, its text seen
    // in the rope's chunk, or copied out where it crosses chunks.
    std::vector<QString> copies;
    std::vector<TextRunCache::HardLineSource> sources;
    std::vector<std::pair<std::size_t, qsizetype>> missing;  // (line, block) of each source
    for (std::size_t l = 0; l < m_lines.size(); ++l) {
        PendingLine& line = m_lines[l];
        qsizetype start = line.start;
        for (qsizetype b = 0; b < line.blocks.size(); ++b) {
            int length = 0;
            for (const StylePiece& piece : line.pieces[b]) length += piece.length;
            if (!line.blocks[b]) {
                // A string moved as the vector grows keeps its characters where they are.
                copies.emplace_back();
                sources.push_back({m_text.stretch(start, length, copies.back()), line.pieces[b], start});
                missing.emplace_back(l, b);
            }
            start += length;
        }
    }
    std::vector<std::shared_ptr<const HardLine>> found =
        m_focus ? m_cache.hardLines(sources, {m_text, *m_focus}) : m_cache.hardLines(sources);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        m_lines[missing[i].first].blocks[missing[i].second] = std::move(found[i]);
    }
    std::vector<std::shared_ptr<const LineTreeLeaf>> leaves;
    leaves.reserve(m_lines.size());
    for (PendingLine& line : m_lines) {
        leaves.push_back(std::make_shared<const LineTreeLeaf>(std::move(line.blocks), std::move(line.pieces)));
    }
    m_lines.clear();
    return leaves;
}

LineTree HardLineCutter::refreshEstimates(LineTree tree) const {
    if (tree.sums().estimates == 0) return tree;
    // The estimates to look up again, block by block.
    struct Stale {
        int index;
        qsizetype start;
        std::vector<qsizetype> blocks;
    };
    std::vector<Stale> stale;
    std::vector<QString> copies;
    std::vector<TextRunCache::HardLineSource> sources;
    // Nothing stopped being pending since the earlier tree was looked at: only
    // those near the focus may have to be measured now.
    const bool nearFocusOnly =
        m_focus && m_earlier && m_earlier->estimatesCheckedAt == m_cache.estimatesGeneration();
    const auto [from, to] = nearFocusOnly ? TextRunCache::nearFocusSpan(*m_focus)
                                          : std::pair<qsizetype, qsizetype>(0, m_text.size());
    const auto clamped = [](qsizetype units) { return int(std::clamp<qsizetype>(units, INT_MIN, INT_MAX)); };
    tree.forEachEstimate(clamped(from), clamped(to), [&](int index, int unitsBefore, const LineTreeLeaf& leaf) {
        Stale entry{index, unitsBefore, {}};
        for (std::size_t b = 0; b < leaf.blocks().size(); ++b) {
            const HardLine& block = *leaf.blocks()[b];
            const qsizetype start = unitsBefore + leaf.blockStart(b);
            if (!block.isEstimate() || keepsEstimate(block, start, block.length())) continue;
            entry.blocks.push_back(qsizetype(b));
            // A string moved as the vector grows keeps its characters where they are.
            copies.emplace_back();
            sources.push_back({m_text.stretch(start, block.length(), copies.back()), leaf.pieces(b), start});
        }
        if (!entry.blocks.empty()) stale.push_back(std::move(entry));
    });
    if (stale.empty()) return tree;
    std::vector<std::shared_ptr<const HardLine>> found =
        m_focus ? m_cache.hardLines(sources, {m_text, *m_focus}) : m_cache.hardLines(sources);
    auto next = found.begin();
    for (const Stale& entry : stale) {
        const LineTreeLeaf& leaf = *tree.atIndex(entry.index).leaf;
        LineTreeLeaf::Blocks blocks(leaf.blocks().begin(), leaf.blocks().end());
        LineTreeLeaf::BlockPieces pieces;
        for (std::size_t b = 0; b < leaf.blocks().size(); ++b) pieces.push_back(leaf.pieces(b));
        for (qsizetype b : entry.blocks) blocks[b] = std::move(*next++);
        const auto replacement = std::make_shared<const LineTreeLeaf>(std::move(blocks), std::move(pieces));
        tree = tree.replaced(entry.index, entry.index + 1, {&replacement, 1});
    }
    return tree;
}

HardLineCutter::Result HardLineCutter::cut(std::span<const Stretch> stretches) {
    std::vector<Stretch> taken(stretches.begin(), stretches.end());
    if (m_earlier && styleAlike(m_earlier->stretches, stretches, m_prefix, false) &&
        styleAlike(m_earlier->stretches, stretches, m_suffix, true)) {
        // Typing in a long text whose styles did not change around the edit:
        // the whole hard lines before and after the edit are taken over as
        // they were, without a look at their text, and only the text between
        // them is cut again.
        const LineTree& earlier = m_earlier->tree;
        const TextRope& earlierText = m_earlier->text;
        const qsizetype earlierLength = earlierText.size();
        if (m_prefix == earlierLength && earlierLength == m_text.size()) {
            return {refreshEstimates(earlier), std::move(taken), m_cache.estimatesGeneration()};
        }
        // Before the edit: those that end, line feed and all, within the shared start.
        const LineTree::Found atPrefix = earlier.atOffset(int(m_prefix));
        int head = atPrefix ? atPrefix.before.hardLines : earlier.size();
        if (!atPrefix && head > 0 && !earlierText.endsWith(u'\n')) --head;
        // After it: those that start after a line feed within the shared end.
        const LineTree::Found atSuffix = earlier.atOffset(int(earlierLength - m_suffix));
        const int tail = std::max(head, atSuffix ? atSuffix.before.hardLines + 1 : earlier.size());
        m_lineStart = m_lineEnd = startOf(earlier, head);
        cutText(m_lineStart, tail < earlier.size() ? startOf(earlier, tail) + m_shift : m_text.size(), stretches);
        finishHardLine();
        const std::vector<std::shared_ptr<const LineTreeLeaf>> leaves = finishLines();
        return {refreshEstimates(earlier.replaced(head, tail, leaves)), std::move(taken), m_cache.estimatesGeneration()};
    }
    cutText(0, m_text.size(), stretches);
    finishHardLine();
    const std::vector<std::shared_ptr<const LineTreeLeaf>> leaves = finishLines();
    return {LineTree(leaves, m_earlier ? m_earlier->tree.height() : LineTree().height()), std::move(taken),
            m_cache.estimatesGeneration()};
}

}  // namespace sarnel
