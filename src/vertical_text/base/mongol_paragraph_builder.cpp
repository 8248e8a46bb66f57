#include "vertical_text/base/mongol_paragraph_builder.h"

#include "vertical_text/base/hard_line.h"
#include "vertical_text/base/text_run_cache.h"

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

    // Cut the text into hard lines (each ending after its line feed); a hard
    // line may span several style pieces.
    std::vector<std::shared_ptr<const HardLine>> hardLines;
    QString joined;
    std::vector<StylePiece> linePieces;
    struct Span {
        QStringView text;
        int styleId;
    };
    std::vector<Span> spans;
    const auto finishHardLine = [&] {
        if (spans.empty()) return;
        linePieces.clear();
        for (const Span& span : spans) linePieces.push_back({int(span.text.size()), span.styleId});
        if (spans.size() == 1) {
            hardLines.push_back(m_cache->hardLine(spans.front().text, linePieces));
        } else {
            joined.clear();
            for (const Span& span : spans) joined += span.text;
            hardLines.push_back(m_cache->hardLine(joined, linePieces));
        }
        spans.clear();
    };
    for (std::size_t p = 0; p < m_pieces.size(); ++p) {
        const QStringView text(m_pieces[p].text);
        qsizetype from = 0;
        while (from < text.size()) {
            const qsizetype lineFeed = text.indexOf(u'\n', from);
            const qsizetype to = lineFeed < 0 ? text.size() : lineFeed + 1;
            spans.push_back({text.mid(from, to - from), styleIds[p]});
            if (lineFeed >= 0) finishHardLine();
            from = to;
        }
    }
    finishHardLine();

    std::shared_ptr<const RunShape> ellipsisShape;
    if (m_ellipsis) {
        const int styleId = styleIds.empty() ? m_cache->styles().intern(m_paragraphStyle) : styleIds.back();
        QString text = *m_ellipsis;
        text.remove(u'\n');
        const StylePiece piece{int(text.size()), styleId};
        ellipsisShape = m_cache->shape(text, {&piece, 1});
    }

    auto paragraph = std::unique_ptr<MongolParagraph>(new MongolParagraph(
        m_plainText, m_cache, std::move(hardLines), std::move(ellipsisShape), m_maxLines, m_textAlign));
    m_cache->prune();
    return paragraph;
}
