/*
 * Pairs each piece of text with the style on top of the stack when it was added, then turns the
 * pieces into a paragraph. build() reduces them to stretches of a length and a style id, has
 * HardLineCutter make a tree of hard lines from these, and hands tree and stretches on to the
 * paragraph. Style ids come from the run cache, so they have meaning within that cache alone.
 */
#include "vertical_text/base/mongol_paragraph_builder.h"

#include "vertical_text/base/hard_line_cutter.h"
#include "vertical_text/base/text_run_cache.h"

namespace sarnel {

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

// Each entry is already merged with those below it, so the top one is the full style and pop()
// brings back the outer style without merging again.
void MongolParagraphBuilder::pushStyle(const TextStyle& style) {
    m_styleStack.push_back(m_styleStack.empty() ? style : m_styleStack.back().merge(style));
}

void MongolParagraphBuilder::pop() {
    if (!m_styleStack.empty()) m_styleStack.pop_back();
}

void MongolParagraphBuilder::addText(const TextRope& text) {
    // The first text is shared, not copied: a document's paragraph holds the document's own text.
    if (m_plainText.isEmpty()) {
        m_plainText = text;
    } else {
        m_plainText += text;
    }
    // Empty text leaves no piece, so build() makes no stretch of length 0 from it.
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
    std::vector<HardLineCutter::Stretch> stretches;
    stretches.reserve(m_pieces.size());
    for (const Piece& piece : m_pieces) stretches.push_back({piece.text.size(), styleIdFor(piece.style)});
    std::optional<HardLineCutter::Earlier> earlier;
    // The earlier stretches carry style ids issued by the earlier paragraph's cache; under another
    // cache the same number could stand for another style.
    if (m_previous && m_previous->m_cache == m_cache) {
        earlier.emplace(HardLineCutter::Earlier{m_previous->m_text, m_previous->m_tree, m_previous->m_stretches,
                                                m_sharedWithPrevious, m_previous->m_estimatesCheckedAt});
    }
    HardLineCutter::Result cut = HardLineCutter(*m_cache, m_plainText, m_progressiveFocus, earlier).cut(stretches);

    std::shared_ptr<const RunShape> ellipsisShape;
    std::vector<StylePiece> ellipsisPieces;
    if (m_ellipsis) {
        // The ellipsis looks like the end of the text; with no text it takes the paragraph's
        // style.
        const int styleId = stretches.empty() ? m_cache->styles().intern(m_paragraphStyle) : stretches.back().styleId;
        QString text = *m_ellipsis;
        text.remove(u'\n');
        const StylePiece piece{int(text.size()), styleId};
        ellipsisShape = m_cache->shape(text, {&piece, 1});
        ellipsisPieces.push_back(piece);
    }

    auto paragraph = std::unique_ptr<MongolParagraph>(
        new MongolParagraph(m_plainText, m_cache, std::move(cut.tree), std::move(cut.stretches), std::move(ellipsisShape),
                            std::move(ellipsisPieces), m_maxLines, m_textAlign));
    // The next build hands this back through Earlier.
    paragraph->m_estimatesCheckedAt = cut.estimatesCheckedAt;
    m_cache->prune(m_plainText.size());
    return paragraph;
}

}  // namespace sarnel
