#include "vertical_text/base/mongol_paragraph_builder.h"

#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/line_breaker.h"
#include "vertical_text/base/text_affixes.h"
#include "vertical_text/base/text_run_cache.h"

#include <algorithm>

namespace {

// A hard line longer than twice this is laid out in blocks of about this
// length, so that typing in it re-cuts and re-measures one block.
constexpr qsizetype kBlockLength = 1024;

// The style pieces of a hard line, `pieces`, clipped to [from, to) of it.
// Pieces of one style stay apart as they were: cutting keeps their boundaries.
std::vector<StylePiece> clippedPieces(std::span<const StylePiece> pieces, qsizetype from, qsizetype to) {
    std::vector<StylePiece> result;
    qsizetype pieceStart = 0;
    for (const StylePiece& piece : pieces) {
        const qsizetype pieceEnd = pieceStart + piece.length;
        const qsizetype length = std::min(to, pieceEnd) - std::max(from, pieceStart);
        if (length > 0) result.push_back({int(length), piece.styleId});
        pieceStart = pieceEnd;
    }
    return result;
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
    m_plainText += text;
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
    const qsizetype prefix = commonPrefixLength(m_plainText, last.text);
    const qsizetype suffix =
        commonSuffixLength(m_plainText, last.text, std::min(textLength, lastLength) - prefix);
    std::size_t lastIndex = 0;
    qsizetype lastStart = 0;
    // The hard line of the last build at `start` and `length` long in `pieces`, if any.
    const auto reusable = [&](qsizetype start, qsizetype length,
                              const std::vector<StylePiece>& pieces) -> std::shared_ptr<const HardLine> {
        qsizetype wanted = -1;
        if (start + length <= prefix) {
            wanted = start;
        } else if (start > textLength - suffix) {  // the line feed before it is shared too
            wanted = start - textLength + lastLength;
        }
        if (wanted < 0) return nullptr;
        while (lastIndex < last.hardLines.size() && lastStart < wanted) {
            lastStart += last.hardLines[lastIndex]->length();
            ++lastIndex;
        }
        if (lastIndex == last.hardLines.size() || lastStart != wanted ||
            last.hardLines[lastIndex]->length() != length || last.pieces[lastIndex] != pieces) {
            return nullptr;
        }
        // An estimate is kept while the background still has it and the
        // focus is elsewhere; near the focus it is measured at once.
        if (last.hardLines[lastIndex]->isEstimate() &&
            (!m_cache->isPendingEstimate(*last.hardLines[lastIndex]) || !m_progressiveFocus ||
             TextRunCache::isNearFocus(start, start + length, *m_progressiveFocus))) {
            return nullptr;
        }
        return last.hardLines[lastIndex];
    };

    // A hard line's text is a stretch of the plain text, which joins the pieces.
    std::vector<std::shared_ptr<const HardLine>> hardLines;
    std::vector<std::vector<StylePiece>> hardLinePieces;
    std::vector<qsizetype> hardLineStarts;
    std::vector<std::size_t> toLookUp;  // indices of the hard lines not reused
    std::vector<StylePiece> linePieces;
    qsizetype hardLineStart = 0;
    qsizetype hardLineEnd = 0;
    const auto addBlock = [&](qsizetype start, qsizetype end, std::vector<StylePiece> pieces) {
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
    for (std::size_t p = 0; p < m_pieces.size(); ++p) {
        const QStringView text(m_pieces[p].text);
        qsizetype from = 0;
        while (from < text.size()) {
            const qsizetype lineFeed = text.indexOf(u'\n', from);
            const qsizetype to = lineFeed < 0 ? text.size() : lineFeed + 1;
            linePieces.push_back({int(to - from), styleIds[p]});
            hardLineEnd += to - from;
            if (lineFeed >= 0) finishHardLine();
            from = to;
        }
    }
    finishHardLine();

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
    last = {m_plainText, hardLines, hardLinePieces};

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
