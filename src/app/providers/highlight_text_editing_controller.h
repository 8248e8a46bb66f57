#pragma once

#include <QColor>
#include <QList>
#include <optional>

#include "app/models/search_match.h"
#include "vertical_text/editing/text_editing_controller.h"

namespace sarnel {

// The editor's text controller: besides the editing value it carries the
// search matches and paints them as coloured backgrounds in its styled text.
class HighlightTextEditingController : public TextEditingController {
    Q_OBJECT
public:
    explicit HighlightTextEditingController(TextRope text = {}, QObject* parent = nullptr);

    const QList<SearchMatch>& matches() const { return m_matches; }
    int currentIndex() const { return m_currentIndex; }
    QColor highlightColor() const { return m_highlightColor; }
    QColor currentMatchColor() const { return m_currentMatchColor; }
    std::optional<QColor> textColor() const { return m_textColor; }

    void updateMatches(const QList<SearchMatch>& matches, int currentIndex);
    void clearMatches();
    // Stores the colours without an announcement.
    void setHighlightColors(QColor highlight, QColor current, std::optional<QColor> text);

    TextSpan buildTextSpan(const std::optional<TextStyle>& style, bool withComposing) const override;

    // The runs of `text` with every match painted: the current one in
    // `currentStyle`, the others in `matchStyle`, the rest in `style`. Matches
    // beyond the text or overlapping the one before are skipped.
    static TextSpan highlightedSpan(const TextRope& text, const QList<SearchMatch>& matches, int currentIndex,
                                    const std::optional<TextStyle>& style, const TextStyle& matchStyle,
                                    const TextStyle& currentStyle);

private:
    // Moves the matches with an edit of the text, before anyone else hears of
    // it: those before it stay, those after it move, those it touched go (the
    // search finds them again). So the text is laid out and painted once per
    // edit, with the highlights in their places, and the search's matches
    // after the edit are most often these.
    void followEdit(const TextEdit& edit);

    QList<SearchMatch> m_matches;
    int m_currentIndex = -1;
    QColor m_highlightColor = QColor::fromRgba(0x66FFEB3B);
    QColor m_currentMatchColor = QColor::fromRgba(0xAAFF9800);
    std::optional<QColor> m_textColor;
};

}  // namespace sarnel
