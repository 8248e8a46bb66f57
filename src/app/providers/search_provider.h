#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "app/models/search_match.h"
#include "vertical_text/base/text_edit.h"

namespace sarnel {

// State of the search panel: visibility and mode, keyword and replacement,
// case sensitivity, the matches of the last search and the current one.
// It never owns the document text: callers pass it in and put replacements
// back into the editor themselves.
class SearchProvider : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QString& keyword() const { return m_keyword; }
    const QString& replacement() const { return m_replacement; }
    const QList<SearchMatch>& matches() const { return m_matches; }
    int currentIndex() const { return m_currentIndex; }
    bool caseSensitive() const { return m_caseSensitive; }
    bool isVisible() const { return m_isVisible; }
    bool isReplaceMode() const { return m_isReplaceMode; }
    bool hasMatches() const { return !m_matches.isEmpty(); }
    // The current match; absent when there is none.
    std::optional<SearchMatch> currentMatch() const;
    // The panel's counter: empty, "无结果", or "current / count".
    QString matchInfo() const;
    // Whether selected text is something to look for: it is not empty and
    // lies within one line.
    static bool isKeywordSelection(const QString& selected);

    void show();
    void showWithReplace();
    void hide();
    void toggleReplace();
    void toggleCaseSensitive(const QString& text);
    void updateKeyword(const QString& keyword, const QString& text);
    // The document text changed by `edit` into `text`: while a keyword is
    // set, the matches follow it, so that none points at stale offsets. Only
    // around the edit is searched again, so that a keystroke in a book stays
    // cheap. Every edit of the text must come here, in order; a text this
    // provider made itself (replaceCurrent) is skipped. The current match
    // becomes the first one that ends after `caretOffset`, or the first of
    // all when none does.
    void updateText(const TextEdit& edit, const TextRope& text, int caretOffset);
    void updateReplacement(const QString& replacement) { m_replacement = replacement; }
    void nextMatch();
    void previousMatch();
    std::optional<QString> replaceCurrent(const QString& text);
    std::optional<ReplaceResult> replaceAllMatches(const QString& text);

signals:
    void changed();
    // show() or showWithReplace() was called: the panel is to take the keyboard.
    void opened();

private:
    void performSearch(const QString& text);
    void setMatches(QList<SearchMatch> matches) { m_matches = std::move(matches); }

    QString m_keyword;
    QString m_replacement;
    QList<SearchMatch> m_matches;
    int m_currentIndex = -1;
    // The text a replacement made here gave, searched already: the edit that
    // puts it into the document is not followed again.
    QString m_replacedText;
    bool m_caseSensitive = false;
    bool m_isVisible = false;
    bool m_isReplaceMode = false;
};

}  // namespace sarnel
