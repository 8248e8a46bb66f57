/*
 * Runs the searches of the search panel and keeps the keyword, the matches and the current index
 * consistent with each other. A new keyword or case setting searches the whole text through
 * performSearch(), while an edit of the document goes through updateText(), which starts from the
 * existing matches. Replacing returns the new text to the caller, and m_replacedText lets
 * updateText() recognise that text when it comes back as an edit. The current index is -1 whenever
 * there are no matches.
 */
#include "app/providers/search_provider.h"

#include <algorithm>

#include "app/services/search_service.h"
#include "vertical_text/base/line_breaker.h"

namespace sarnel {

QString SearchProvider::matchInfo() const {
    if (m_keyword.isEmpty()) return QString();
    if (m_matches.isEmpty()) return tr("无结果");
    return QStringLiteral("%1 / %2").arg(m_currentIndex + 1).arg(m_matches.size());
}

bool SearchProvider::isKeywordSelection(const QString& selected) {
    return !selected.isEmpty() &&
           std::none_of(selected.begin(), selected.end(), [](QChar c) { return isHardLineBreak(c.unicode()); });
}

std::optional<SearchMatch> SearchProvider::currentMatch() const {
    if (m_currentIndex < 0 || m_currentIndex >= m_matches.size()) return std::nullopt;
    return m_matches[m_currentIndex];
}

// changed() goes out before opened(), so listeners have seen the visible state by the time the
// panel is to take the keyboard.
void SearchProvider::show() {
    m_isVisible = true;
    m_isReplaceMode = false;
    emit changed();
    emit opened();
}

void SearchProvider::showWithReplace() {
    m_isVisible = true;
    m_isReplaceMode = true;
    emit changed();
    emit opened();
}

// Clearing the keyword also makes updateText() return early, so edits cost no search while the
// panel is closed. The case setting survives, and show() or showWithReplace() sets the mode anew.
void SearchProvider::hide() {
    m_isVisible = false;
    m_matches = {};
    m_replacedText = QString();
    m_currentIndex = -1;
    m_keyword.clear();
    m_replacement.clear();
    emit changed();
}

void SearchProvider::toggleReplace() {
    m_isReplaceMode = !m_isReplaceMode;
    emit changed();
}

void SearchProvider::toggleCaseSensitive(const QString& text) {
    m_caseSensitive = !m_caseSensitive;
    performSearch(text);
}

void SearchProvider::updateKeyword(const QString& keyword, const QString& text) {
    m_keyword = keyword;
    performSearch(text);
}

void SearchProvider::updateText(const TextEdit& edit, const TextRope& text, int caretOffset) {
    if (m_keyword.isEmpty()) return;
    // A replacement made here was searched already.
    if (text.isMadeFrom(std::exchange(m_replacedText, QString()))) return;
    setMatches(SearchService::findAllAfterEdit(m_matches, edit, text, m_keyword, m_caseSensitive));
    // A match that contains the caret counts, one that ends at it does not: with matches [2, 4)
    // and [10, 12), caret 4 picks index 1, and caret 12 finds none and wraps to 0.
    const auto after = std::find_if(m_matches.cbegin(), m_matches.cend(),
                                    [caretOffset](const SearchMatch& m) { return m.end > caretOffset; });
    m_currentIndex = m_matches.isEmpty() ? -1 : after == m_matches.cend() ? 0 : int(after - m_matches.cbegin());
    emit changed();
}

void SearchProvider::performSearch(const QString& text) {
    setMatches(SearchService::findAll(text, m_keyword, m_caseSensitive));
    m_replacedText = QString();
    m_currentIndex = m_matches.isEmpty() ? -1 : 0;
    emit changed();
}

void SearchProvider::nextMatch() {
    if (m_matches.isEmpty()) return;
    m_currentIndex = int((m_currentIndex + 1) % m_matches.size());
    emit changed();
}

void SearchProvider::previousMatch() {
    if (m_matches.isEmpty()) return;
    const int count = int(m_matches.size());
    // Adding count before the modulo avoids a negative remainder: from index 0 of 5, (0 + 5 - 1) %
    // 5 gives 4, the last match.
    m_currentIndex = (m_currentIndex + count - 1) % count;
    emit changed();
}

std::optional<QString> SearchProvider::replaceCurrent(const QString& text) {
    if (m_currentIndex < 0 || m_currentIndex >= m_matches.size()) return std::nullopt;
    const SearchMatch& match = m_matches[m_currentIndex];
    // Stored offsets may no longer fit a text that was edited since the search.
    if (match.end > text.size()) return std::nullopt;
    // The new text is built before setMatches(), because match refers into the list that call
    // replaces.
    const QString result = SearchService::replaceSingle(text, match, m_replacement);
    setMatches(SearchService::findAll(result, m_keyword, m_caseSensitive));
    m_replacedText = result;
    // The index is kept, so it lands on the following match when the replaced one is gone: of
    // three matches with index 1 current, two remain and index 1 is the former third. Past the end
    // it wraps to the first.
    if (m_currentIndex >= m_matches.size()) m_currentIndex = m_matches.isEmpty() ? -1 : 0;
    emit changed();
    return result;
}

std::optional<ReplaceResult> SearchProvider::replaceAllMatches(const QString& text) {
    if (m_keyword.isEmpty()) return std::nullopt;
    ReplaceResult result = SearchService::replaceAll(text, m_keyword, m_replacement, m_caseSensitive);
    // The result is not searched here, unlike in replaceCurrent(), so the old offsets are dropped
    // at once.
    m_matches = {};
    m_replacedText = QString();
    m_currentIndex = -1;
    emit changed();
    return result;
}

}  // namespace sarnel
