#include "vertical_text/base/hard_line_cutter.h"

#include <algorithm>

#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/line_breaker.h"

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

// The hard lines of the `last` build that a text sharing `prefix` code units
// with it at the start and `suffix` at the end has too: those before the first
// returned index and from the second on. Only whole hard lines count, each
// after a line feed in the shared text: a hard line in blocks is taken whole
// or not at all, since its length decides its cuts.
std::pair<std::size_t, std::size_t> wholeLinesKept(const QString& lastText, const HardLineBuild& last,
                                                   qsizetype prefix, qsizetype suffix) {
    const std::vector<qsizetype>& starts = last.starts;
    const qsizetype length = lastText.size();
    const auto isLineStart = [&](qsizetype offset) { return offset == 0 || lastText.at(offset - 1) == u'\n'; };
    const auto endOf = [&](std::size_t index) { return index + 1 < starts.size() ? starts[index + 1] : length; };
    auto head = std::size_t(std::upper_bound(starts.begin(), starts.end(), prefix) - starts.begin());
    while (head > 0 && (endOf(head - 1) > prefix || !isLineStart(endOf(head - 1)))) --head;
    // One at the end starts after the line feed before it, which is shared too.
    auto tail = std::size_t(std::upper_bound(starts.begin(), starts.end(), length - suffix) - starts.begin());
    while (tail < starts.size() && !isLineStart(starts[tail])) ++tail;
    return {head, std::max(head, tail)};
}

}  // namespace

HardLineCutter::HardLineCutter(TextRunCache& cache, const QString& text, std::optional<qsizetype> progressiveFocus,
                               std::optional<Earlier> earlier)
    : m_cache(cache),
      m_text(text),
      m_focus(progressiveFocus),
      m_lastText(earlier ? earlier->text : kNoText),
      m_last(earlier ? earlier->build : kNoBuild) {
    if (earlier) {
        m_prefix = earlier->shared.prefix;
        m_suffix = earlier->shared.suffix;
    }
    m_shift = m_text.size() - m_lastText.size();
}

bool HardLineCutter::keepsEstimate(const HardLine& line, qsizetype start, qsizetype length) const {
    return m_cache.isPendingEstimate(line) && m_focus && !TextRunCache::isNearFocus(start, start + length, *m_focus);
}

std::shared_ptr<const HardLine> HardLineCutter::reusable(qsizetype start, qsizetype length,
                                                         const StylePieces& pieces) const {
    qsizetype wanted = -1;
    if (start + length <= m_prefix) {
        wanted = start;
    } else if (start > m_text.size() - m_suffix) {  // the line feed before it is shared too
        wanted = start - m_shift;
    }
    if (m_last.lines.empty()) return nullptr;
    if (wanted < 0) return nullptr;
    const auto at = std::lower_bound(m_last.starts.begin(), m_last.starts.end(), wanted);
    if (at == m_last.starts.end() || *at != wanted) return nullptr;
    const auto index = std::size_t(at - m_last.starts.begin());
    const std::shared_ptr<const HardLine>& line = m_last.lines[index];
    if (line->length() != length || m_last.pieces[index] != pieces) return nullptr;
    if (line->isEstimate() && !keepsEstimate(*line, start, length)) return nullptr;
    return line;
}

void HardLineCutter::addBlock(qsizetype start, qsizetype end, StylePieces pieces) {
    std::shared_ptr<const HardLine> line = reusable(start, end - start, pieces);
    const std::size_t index = m_result.lines.size();
    if (!line) m_toLookUp.push_back(index);
    m_mayBeEstimates.push_back(index);
    m_result.lines.push_back(std::move(line));
    m_result.pieces.push_back(std::move(pieces));
    m_result.starts.push_back(start);
}

void HardLineCutter::finishHardLine() {
    if (m_linePieces.empty()) return;
    const QStringView line = QStringView(m_text).mid(m_lineStart, m_lineEnd - m_lineStart);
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

void HardLineCutter::cutText(qsizetype from, qsizetype to, int styleId) {
    const QStringView text = QStringView(m_text).first(to);
    while (from < to) {
        const qsizetype lineFeed = text.indexOf(u'\n', from);
        const qsizetype end = lineFeed < 0 ? to : lineFeed + 1;
        m_linePieces.push_back({int(end - from), styleId});
        m_lineEnd += end - from;
        if (lineFeed >= 0) finishHardLine();
        from = end;
    }
}

void HardLineCutter::takeOver(std::size_t from, std::size_t to, qsizetype shift) {
    const std::size_t first = m_result.lines.size();
    const auto begin = std::ptrdiff_t(from);
    const auto end = std::ptrdiff_t(to);
    m_result.lines.insert(m_result.lines.end(), m_last.lines.begin() + begin, m_last.lines.begin() + end);
    m_result.pieces.insert(m_result.pieces.end(), m_last.pieces.begin() + begin, m_last.pieces.begin() + end);
    for (std::size_t i = from; i < to; ++i) m_result.starts.push_back(m_last.starts[i] + shift);
    const auto estimates = std::lower_bound(m_last.estimates.begin(), m_last.estimates.end(), from);
    for (auto estimate = estimates; estimate != m_last.estimates.end() && *estimate < to; ++estimate) {
        const std::size_t index = first + (*estimate - from);
        const qsizetype start = m_result.starts[index];
        if (!keepsEstimate(*m_result.lines[index], start, m_result.lines[index]->length())) m_toLookUp.push_back(index);
        m_mayBeEstimates.push_back(index);
    }
}

void HardLineCutter::lookUpMissing() {
    const qsizetype textLength = m_text.size();
    std::vector<TextRunCache::HardLineSource> sources;
    sources.reserve(m_toLookUp.size());
    for (std::size_t index : m_toLookUp) {
        const qsizetype start = m_result.starts[index];
        const qsizetype end = index + 1 < m_result.starts.size() ? m_result.starts[index + 1] : textLength;
        sources.push_back({QStringView(m_text).mid(start, end - start), m_result.pieces[index]});
    }
    std::vector<std::shared_ptr<const HardLine>> found =
        m_focus ? m_cache.hardLines(sources, {m_text, *m_focus}) : m_cache.hardLines(sources);
    for (std::size_t i = 0; i < m_toLookUp.size(); ++i) m_result.lines[m_toLookUp[i]] = std::move(found[i]);
}

HardLineBuild HardLineCutter::cut(std::span<const Stretch> stretches) {
    // Typing in a long text in one style: the whole hard lines before and
    // after the edit are taken over as they were, without a look at their
    // text, and only the text between them is cut again.
    const std::optional<int> plainStyleId =
        stretches.size() == 1 ? std::optional(stretches.front().styleId) : std::nullopt;
    if (plainStyleId && m_last.plainStyleId == plainStyleId) {
        const auto [head, tail] = wholeLinesKept(m_lastText, m_last, m_prefix, m_suffix);
        const std::size_t lastCount = m_last.lines.size();
        takeOver(0, head, 0);
        m_lineStart = m_lineEnd = head < lastCount ? m_last.starts[head] : m_lastText.size();
        cutText(m_lineStart, tail < lastCount ? m_last.starts[tail] + m_shift : m_text.size(), *plainStyleId);
        finishHardLine();
        takeOver(tail, lastCount, m_shift);
    } else {
        qsizetype from = 0;
        for (const Stretch& stretch : stretches) {
            cutText(from, from + stretch.length, stretch.styleId);
            from += stretch.length;
        }
        finishHardLine();
    }
    lookUpMissing();

    for (std::size_t index : m_mayBeEstimates) {
        if (m_result.lines[index]->isEstimate()) m_result.estimates.push_back(index);
    }
    m_result.plainStyleId = plainStyleId;
    return std::move(m_result);
}
