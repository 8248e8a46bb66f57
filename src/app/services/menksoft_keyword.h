#pragma once

#include <QList>
#include <QString>
#include <QStringMatcher>
#include <QStringView>

#include "app/models/search_match.h"
#include "menksoft_code/menksoft/glyph_table.h"

namespace sarnel {

struct TextEdit;

// A keyword typed in Unicode, looked for in the Menksoft-coded words of a
// text by its letters. The words are read back into Unicode
// (convertMenksoftToUnicode) and compared with the keyword with the
// selectors and NIRUGU left out, so that an occurrence is found whatever
// forms its letters take there: a stem inside a longer word, a word before a
// suffix, at the start or the end of a line. A match is the range of glyphs
// its letters were read from.
class MenksoftKeyword {
public:
    MenksoftKeyword(const QString& keyword, bool caseSensitive);

    // Whether the keyword has Menksoft forms to look for: it holds a Mongolian
    // letter and no Menksoft code (a keyword in the Menksoft code is matched
    // as it is written).
    bool isSearched() const { return m_firstLetters != 0; }

    // Every occurrence in the Menksoft words of `text`, by increasing start.
    QList<SearchMatch> findAll(QStringView text) const;
    // The occurrences in `text`, given those that findAll gave for the text
    // that `edit` turned into `text`: only the words around the edit are read
    // again. The result equals findAll(text).
    QList<SearchMatch> findAllAfterEdit(const QList<SearchMatch>& oldMatches, const TextEdit& edit,
                                        QStringView text) const;

    // Whether `match` lies in Menksoft words: it holds a letter glyph.
    static bool isInMenksoftWords(QStringView text, const SearchMatch& match);
    // Whether `text` holds a unit of the Menksoft code (U+E234 to U+E34F).
    static bool holdsMenksoftCode(QStringView text);

private:
    // The occurrences that start in [from, to), appended to `matches`;
    // `from` lies outside words. Only the words whose glyphs can stand for
    // the letters of the keyword's first word are read.
    void appendFound(QStringView text, qsizetype from, qsizetype to, QList<SearchMatch>& matches) const;
    // The occurrences that start in [from, to), read from all the words there.
    void appendStartingIn(QStringView text, qsizetype from, qsizetype to, QList<SearchMatch>& matches) const;

    // The keyword as compared: selectors and NIRUGU left out, a vowel
    // separator read as the narrow no-break space that the Menksoft code
    // writes in its place.
    QString m_compared;
    QStringMatcher m_matcher;
    // The letters of the keyword's first run of letters: a word holding an
    // occurrence has glyphs for all of them.
    LetterSet m_firstLetters = 0;
    // How many more runs of letters follow it: an occurrence reaches that
    // many words further.
    int m_laterRuns = 0;
};

}  // namespace sarnel
