#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "vertical_text/base/mongol_paragraph.h"
#include "vertical_text/base/mongol_text_align.h"
#include "vertical_text/base/text_edit.h"
#include "vertical_text/base/text_style.h"

namespace sarnel {

class TextRunCache;

// Collects styled text and builds a MongolParagraph from it.
// `paragraphStyle` gives every run the fields its own style leaves out (its
// sizes already scaled); the styles pushed here are scaled by
// `textScaleFactor`. Runs are measured through `cache`, which a caller keeps
// across builds to reuse what did not change; a fresh one is made when absent.
class MongolParagraphBuilder {
public:
    explicit MongolParagraphBuilder(TextStyle paragraphStyle, MongolTextAlign textAlign = MongolTextAlign::top,
                                    double textScaleFactor = 1.0, std::optional<int> maxLines = std::nullopt,
                                    std::optional<QString> ellipsis = std::nullopt,
                                    std::shared_ptr<TextRunCache> cache = nullptr);

    void pushStyle(const TextStyle& style);
    void pop();
    void addText(const TextRope& text);
    // Builds progressively: when much of the text is new, only what lies near
    // `focus` (an offset in the text) is measured now and the rest is
    // estimated until the cache has measured it in the background.
    void setProgressiveFocus(std::optional<qsizetype> focus) { m_progressiveFocus = focus; }
    // Builds from `previous`, a paragraph built through the same cache whose
    // text shares `shared` with the text added here: what lies outside the
    // edit is taken from it by position. It must live until build() returns.
    void setPrevious(const MongolParagraph& previous, SharedEnds shared) {
        m_previous = &previous;
        m_sharedWithPrevious = shared;
    }

    // Builds the runs (each distinct one measured once) and returns the
    // paragraph, not laid out yet.
    std::unique_ptr<MongolParagraph> build();

private:
    struct Piece {
        TextRope text;
        std::optional<TextStyle> style;
    };

    int styleIdFor(const std::optional<TextStyle>& style);

    TextStyle m_paragraphStyle;
    MongolTextAlign m_textAlign;
    double m_textScaleFactor;
    std::optional<int> m_maxLines;
    std::optional<QString> m_ellipsis;
    std::shared_ptr<TextRunCache> m_cache;
    std::vector<TextStyle> m_styleStack;
    std::vector<Piece> m_pieces;
    TextRope m_plainText;
    std::optional<qsizetype> m_progressiveFocus;
    const MongolParagraph* m_previous = nullptr;
    SharedEnds m_sharedWithPrevious;
};

}  // namespace sarnel
