/*
 * Keeps a list of search matches in step with the text and cuts the text into styled runs that
 * show them. updateMatches() replaces the whole list; between such calls followEdit(), connected
 * to edited(), shifts or drops entries as the text changes. buildTextSpan() then hands the list,
 * the current index and the colours to highlightedSpan(). Match offsets have an exclusive end, and
 * a current index of -1 means that no match is current.
 */
#include "app/providers/highlight_text_editing_controller.h"

namespace sarnel {

HighlightTextEditingController::HighlightTextEditingController(TextRope text, QObject* parent)
    : TextEditingController(std::move(text), parent) {
    // Connected first, so that it runs before every other listener.
    connect(this, &TextEditingController::edited, this, &HighlightTextEditingController::followEdit);
}

void HighlightTextEditingController::followEdit(const TextEdit& edit) {
    if (m_matches.isEmpty()) return;
    QList<SearchMatch> kept;
    kept.reserve(m_matches.size());
    int current = -1;
    for (int i = 0; i < int(m_matches.size()); ++i) {
        const SearchMatch& match = m_matches[i];
        // If an edit removes [5, 8) and the length change is -2, a match [8, 10) moves to [6, 8),
        // a match [3, 5) ends where the edit starts and stays, and a match [4, 6) overlaps the
        // edit and is dropped.
        const bool after = match.start >= edit.removedEnd();
        if (!after && match.end > edit.start) continue;
        // Dropped matches shift the positions of later ones, so the index is taken anew from the
        // kept list; it stays -1 when the current match itself is dropped.
        if (i == m_currentIndex) current = int(kept.size());
        const int shift = after ? edit.lengthChange() : 0;
        kept.append({match.start + shift, match.end + shift});
    }
    m_matches = std::move(kept);
    m_currentIndex = current;
}

void HighlightTextEditingController::updateMatches(const QList<SearchMatch>& matches, int currentIndex) {
    m_matches = matches;
    m_currentIndex = currentIndex;
    emit changed();
}

void HighlightTextEditingController::clearMatches() {
    m_matches = {};
    m_currentIndex = -1;
    emit changed();
}

void HighlightTextEditingController::setHighlightColors(QColor highlight, QColor current,
                                                        std::optional<QColor> text) {
    m_highlightColor = highlight;
    m_currentMatchColor = current;
    m_textColor = text;
}

TextSpan HighlightTextEditingController::buildTextSpan(const std::optional<TextStyle>& style,
                                                       bool withComposing) const {
    if (m_matches.isEmpty()) return TextEditingController::buildTextSpan(style, withComposing);
    const TextStyle base = style.value_or(TextStyle{});
    TextStyle matchStyle = base;
    matchStyle.backgroundColor = m_highlightColor;
    // Without a highlight text colour, matches keep the colour of the surrounding text.
    matchStyle.color = m_textColor ? m_textColor : base.color;
    TextStyle currentStyle = base;
    currentStyle.backgroundColor = m_currentMatchColor;
    currentStyle.color = QColor(Qt::white);
    return highlightedSpan(text(), m_matches, m_currentIndex, style, matchStyle, currentStyle);
}

TextSpan HighlightTextEditingController::highlightedSpan(const TextRope& text, const QList<SearchMatch>& matches,
                                                         int currentIndex, const std::optional<TextStyle>& style,
                                                         const TextStyle& matchStyle,
                                                         const TextStyle& currentStyle) {
    const int n = int(text.size());
    std::vector<TextSpan> runs;
    int p = 0;
    for (int i = 0; i < matches.size(); ++i) {
        const SearchMatch& m = matches[i];
        // p is where the painted runs end so far. In ten characters with matches [2, 4), [3, 5)
        // and [6, 8), the second starts before p = 4 and is skipped. Skipped entries still count
        // in i, so currentIndex refers to the full list.
        if (m.start > n || m.end > n || m.start < p) continue;
        // Pieces of the text itself, shared.
        if (p < m.start) runs.emplace_back(text.sliced(p, m.start - p), style);
        runs.emplace_back(text.sliced(m.start, m.end - m.start), i == currentIndex ? currentStyle : matchStyle);
        p = m.end;
    }
    if (p < n) runs.emplace_back(text.sliced(p), style);
    return TextSpan(style, std::move(runs));
}

}  // namespace sarnel
