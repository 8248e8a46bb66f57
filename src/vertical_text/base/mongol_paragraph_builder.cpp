#include "vertical_text/base/mongol_paragraph_builder.h"

#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/text_affixes.h"
#include "vertical_text/base/text_run_cache.h"

#include <algorithm>
#include <tuple>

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
std::pair<std::size_t, std::size_t> wholeLinesKept(const TextRunCache::BuiltText& last, qsizetype prefix,
                                                   qsizetype suffix) {
    const std::vector<qsizetype>& starts = last.starts;
    const qsizetype length = last.text.size();
    const auto isLineStart = [&](qsizetype offset) { return offset == 0 || last.text.at(offset - 1) == u'\n'; };
    const auto endOf = [&](std::size_t index) { return index + 1 < starts.size() ? starts[index + 1] : length; };
    auto head = std::size_t(std::upper_bound(starts.begin(), starts.end(), prefix) - starts.begin());
    while (head > 0 && (endOf(head - 1) > prefix || !isLineStart(endOf(head - 1)))) --head;
    // One at the end starts after the line feed before it, which is shared too.
    auto tail = std::size_t(std::upper_bound(starts.begin(), starts.end(), length - suffix) - starts.begin());
    while (tail < starts.size() && !isLineStart(starts[tail])) ++tail;
    return {head, std::max(head, tail)};
}

}  // namespace

MongolParagraphBuilder::MongolParagraphBuilder(TextStyle paragraphStyle, MongolTextAlign textAlign,
                                               double textScaleFactor, std::optional<int> maxLines,
                                               std::optional<QString> ellipsis, std::shared_ptr<TextRunCache> cache)
    : m_paragraphStyle(std::move(paragraphStyle)),
      m_textAlign(textAlign),
      m_textScaleFactor(textScaleFactor),
      m_maxLines(maxLines),
      m_ellipsis(std::move(ellipsis)),
      m_cache(cache ? std::move(cache) : std::make_shared<TextRunCache>()) {
    m_paragraphStyle.inherit = true;
}

void MongolParagraphBuilder::pushStyle(const TextStyle& style) {
    m_styleStack.push_back(m_styleStack.empty() ? style : m_styleStack.back().merge(style));
}

void MongolParagraphBuilder::pop() {
    if (!m_styleStack.empty()) m_styleStack.pop_back();
}

void MongolParagraphBuilder::addText(const QString& text) {
    // The first text is shared, not copied: a document's paragraph holds the document's own text.
    if (m_plainText.isEmpty()) {
        m_plainText = text;
    } else {
        m_plainText += text;
    }
    if (text.isEmpty()) return;
    std::optional<TextStyle> style;
    if (!m_styleStack.empty()) style = m_styleStack.back();
    m_pieces.push_back({text, std::move(style)});
}

int MongolParagraphBuilder::styleIdFor(const std::optional<TextStyle>& style) {
    // Text without a style is drawn white in the paragraph's font.
    TextStyle own;
    if (style) {
        own = scaledTextStyle(*style, m_textScaleFactor);
        own.inherit = true;
    } else {
        own.color = QColor(Qt::white);
    }
    return m_cache->styles().intern(m_paragraphStyle.merge(own));
}

std::unique_ptr<MongolParagraph> MongolParagraphBuilder::build() {
    std::vector<int> styleIds;
    styleIds.reserve(m_pieces.size());
    for (const Piece& piece : m_pieces) styleIds.push_back(styleIdFor(piece.style));

    // Cut the text into hard lines (each ending after its line feed), and a
    // very long one into blocks; a hard line may span several style pieces.
    // Hard lines and blocks wholly inside the text that the last build shares
    // at its start or end, in the same styles, are taken from it by position;
    // the others are looked up by text and styles.
    TextRunCache::BuiltText& last = m_cache->lastBuild();
    const qsizetype textLength = m_plainText.size();
    const qsizetype lastLength = last.text.size();
    const auto [prefix, suffix] = commonAffixes(m_plainText, last.text);
    const qsizetype shift = textLength - lastLength;
    // The hard line of the last build at `start` and `length` long in `pieces`, if any.
    const auto reusable = [&](qsizetype start, qsizetype length,
                              const StylePieces& pieces) -> std::shared_ptr<const HardLine> {
        qsizetype wanted = -1;
        if (start + length <= prefix) {
            wanted = start;
        } else if (start > textLength - suffix) {  // the line feed before it is shared too
            wanted = start - shift;
        }
        if (wanted < 0) return nullptr;
        const auto at = std::lower_bound(last.starts.begin(), last.starts.end(), wanted);
        if (at == last.starts.end() || *at != wanted) return nullptr;
        const auto index = std::size_t(at - last.starts.begin());
        const std::shared_ptr<const HardLine>& line = last.hardLines[index];
        if (line->length() != length || last.pieces[index] != pieces) return nullptr;
        // An estimate is kept while the background still has it and the
        // focus is elsewhere; near the focus it is measured at once.
        if (line->isEstimate() && (!m_cache->isPendingEstimate(*line) || !m_progressiveFocus ||
                                   TextRunCache::isNearFocus(start, start + length, *m_progressiveFocus))) {
            return nullptr;
        }
        return line;
    };

    // A hard line's text is a stretch of the plain text, which joins the pieces.
    std::vector<std::shared_ptr<const HardLine>> hardLines;
    std::vector<StylePieces> hardLinePieces;
    std::vector<qsizetype> hardLineStarts;
    std::vector<std::size_t> toLookUp;  // indices of the hard lines not reused
    StylePieces linePieces;
    qsizetype hardLineStart = 0;
    qsizetype hardLineEnd = 0;
    const auto addBlock = [&](qsizetype start, qsizetype end, StylePieces pieces) {
        std::shared_ptr<const HardLine> line = reusable(start, end - start, pieces);
        if (!line) toLookUp.push_back(hardLines.size());
        hardLines.push_back(std::move(line));
        hardLinePieces.push_back(std::move(pieces));
        hardLineStarts.push_back(start);
    };
    const auto finishHardLine = [&] {
        if (linePieces.empty()) return;
        const QStringView line = QStringView(m_plainText).mid(hardLineStart, hardLineEnd - hardLineStart);
        qsizetype from = 0;
        while (line.size() - from > 2 * kBlockLength) {
            const qsizetype to = blockEnd(line, from, kBlockLength);
            if (to == line.size()) break;
            addBlock(hardLineStart + from, hardLineStart + to, clippedPieces(linePieces, from, to));
            from = to;
        }
        addBlock(hardLineStart + from, hardLineEnd,
                 from == 0 ? std::move(linePieces) : clippedPieces(linePieces, from, line.size()));
        linePieces.clear();
        hardLineStart = hardLineEnd;
    };
    // Cuts [from, to) of the plain text, in the style `styleId`, at its line feeds.
    const auto cut = [&](qsizetype from, qsizetype to, int styleId) {
        const QStringView text(m_plainText);
        while (from < to) {
            const qsizetype lineFeed = text.first(to).indexOf(u'\n', from);
            const qsizetype end = lineFeed < 0 ? to : lineFeed + 1;
            linePieces.push_back({int(end - from), styleId});
            hardLineEnd += end - from;
            if (lineFeed >= 0) finishHardLine();
            from = end;
        }
    };

    // Typing in a long text in one style: the whole hard lines before and
    // after the edit are taken over as they were, without a look at their
    // text, and only the text between them is cut again.
    std::size_t head = 0;                      // the last build's hard lines taken at the start
    std::size_t tail = last.hardLines.size();  // and from this one on
    const bool takesWholeLines = styleIds.size() == 1 && last.plainStyleId == styleIds.front();
    if (takesWholeLines) {
        std::tie(head, tail) = wholeLinesKept(last, prefix, suffix);
        hardLines.assign(last.hardLines.begin(), last.hardLines.begin() + std::ptrdiff_t(head));
        hardLinePieces.assign(last.pieces.begin(), last.pieces.begin() + std::ptrdiff_t(head));
        hardLineStarts.assign(last.starts.begin(), last.starts.begin() + std::ptrdiff_t(head));
        hardLineStart = hardLineEnd = head < last.starts.size() ? last.starts[head] : lastLength;
        const qsizetype tailStart = tail < last.starts.size() ? last.starts[tail] + shift : textLength;
        cut(hardLineStart, tailStart, styleIds.front());
    } else {
        qsizetype from = 0;
        for (std::size_t p = 0; p < m_pieces.size(); ++p) {
            cut(from, from + m_pieces[p].text.size(), styleIds[p]);
            from += m_pieces[p].text.size();
        }
    }
    finishHardLine();
    const std::size_t cutEnd = hardLines.size();  // the hard lines cut in this build end here
    if (takesWholeLines) {
        hardLines.insert(hardLines.end(), last.hardLines.begin() + std::ptrdiff_t(tail), last.hardLines.end());
        hardLinePieces.insert(hardLinePieces.end(), last.pieces.begin() + std::ptrdiff_t(tail), last.pieces.end());
        for (std::size_t i = tail; i < last.starts.size(); ++i) hardLineStarts.push_back(last.starts[i] + shift);
    }

    std::vector<TextRunCache::HardLineSource> sources;
    sources.reserve(toLookUp.size());
    for (std::size_t index : toLookUp) {
        const qsizetype start = hardLineStarts[index];
        const qsizetype length = (index + 1 < hardLineStarts.size() ? hardLineStarts[index + 1] : textLength) - start;
        sources.push_back({QStringView(m_plainText).mid(start, length), hardLinePieces[index]});
    }
    std::vector<std::shared_ptr<const HardLine>> found =
        m_progressiveFocus ? m_cache->hardLines(sources, {m_plainText, *m_progressiveFocus}) : m_cache->hardLines(sources);
    for (std::size_t i = 0; i < toLookUp.size(); ++i) hardLines[toLookUp[i]] = std::move(found[i]);
    // The next build may take whole lines from this one when it is in one
    // style and measured throughout; lines taken over were measured.
    const bool estimated = std::any_of(hardLines.begin() + std::ptrdiff_t(takesWholeLines ? head : 0),
                                       hardLines.begin() + std::ptrdiff_t(takesWholeLines ? cutEnd : hardLines.size()),
                                       [](const auto& line) { return line->isEstimate(); });
    std::optional<int> plainStyleId;
    if (styleIds.size() == 1 && !estimated) plainStyleId = styleIds.front();
    last = {m_plainText, hardLines, hardLinePieces, std::move(hardLineStarts), plainStyleId};

    std::shared_ptr<const RunShape> ellipsisShape;
    std::vector<StylePiece> ellipsisPieces;
    if (m_ellipsis) {
        const int styleId = styleIds.empty() ? m_cache->styles().intern(m_paragraphStyle) : styleIds.back();
        QString text = *m_ellipsis;
        text.remove(u'\n');
        const StylePiece piece{int(text.size()), styleId};
        ellipsisShape = m_cache->shape(text, {&piece, 1});
        ellipsisPieces.push_back(piece);
    }

    auto paragraph = std::unique_ptr<MongolParagraph>(new MongolParagraph(
        m_plainText, m_cache, std::move(hardLines), std::move(hardLinePieces), std::move(ellipsisShape),
        std::move(ellipsisPieces), m_maxLines, m_textAlign));
    m_cache->prune();
    return paragraph;
}
