// Finding and replacing keywords in a text.
#include <gtest/gtest.h>

#include <tuple>

#include "app/services/search_service.h"

namespace {

struct FindCase {
    const char* name;
    QString text;
    QString keyword;
    bool caseSensitive;
    QList<SearchMatch> expected;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindAll : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindAll, FindsEveryOccurrenceAtItsOffsetInTheText) {
    const FindCase& c = GetParam();
    EXPECT_EQ(SearchService::findAll(c.text, c.keyword, c.caseSensitive), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindAll,
    ::testing::Values(
        FindCase{"OverlappingMatches", "aaaa", "aa", true, {{0, 2}, {1, 3}, {2, 4}}},
        FindCase{"CaseFoldedFindsEveryForm", "ab Ab AB aB", "AB", false, {{0, 2}, {3, 5}, {6, 8}, {9, 11}}},
        FindCase{"CaseSensitiveFindsOnlyTheSameLetters", "ab Ab AB aB", "AB", true, {{6, 8}}},
        FindCase{"EmptyKeyword", "abc", "", false, {}},
        FindCase{"EmptyText", "", "a", false, {}},
        FindCase{"KeywordThatDoesNotOccur", "abc", "x", false, {}},
        FindCase{"KeywordLongerThanText", "ab", "abc", false, {}},
        // U+0130 lower-cases to two code units as a string; the offsets are
        // still those of the text as written.
        FindCase{"LengthChangingLowerCaseBeforeTheMatch", QStringLiteral(u"\u0130\u0130 abc"), "ABC", false, {{3, 6}}},
        // A letter outside the basic plane (Deseret) folds as one code point.
        FindCase{"SurrogatePairsFoldAsOneLetter", QStringLiteral(u"x\U00010400y\U00010428"),
                 QStringLiteral(u"\U00010428"), false, {{1, 3}, {4, 6}}},
        // Half of a pair, from a broken text, is found alone but never inside
        // a whole character, whichever case setting.
        FindCase{"HalfAPairIsNotFoundInsideACharacter", QString::fromUtf16(u"\U00010400\xDC00 \U00010428"),
                 QString::fromUtf16(u"\xDC00"), true, {{2, 3}}},
        FindCase{"HalfAPairIsNotFoundInsideAFoldedCharacter", QString::fromUtf16(u"\U00010400\xDC28 \U00010428"),
                 QString::fromUtf16(u"\xDC28"), false, {{2, 3}}},
        FindCase{"MongolianKeyword", QStringLiteral(u"\u182E\u1823\u1829 \u182E\u1823\u1829\u182D\u1823\u182F"),
                 QStringLiteral(u"\u182E\u1823\u1829"), false, {{0, 3}, {4, 7}}}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

// Searching only the changed part of a text finds what a full search finds,
// for edits at the ends, inside matches, across matches and of every size.
TEST(SearchService, SearchingAfterAnEditFindsWhatAFullSearchFinds) {
    struct Edit {
        int at;
        int removed;
        QString inserted;
    };
    const QString text = QStringLiteral(u"abAB aab\U00010400\U00010428 ab-ab ABABA b");
    const QList<Edit> edits = {
        {0, 0, "a"},  {0, 1, ""},   {1, 0, "x"},   {2, 2, ""},    {3, 0, "a"},     {4, 3, "AB"}, {6, 0, "b"},
        {int(text.size()), 0, "ab"}, {int(text.size()) - 1, 1, ""}, {0, int(text.size()), "ab"}, {10, 1, ""},
        {9, 0, QStringLiteral(u"\U00010428")},  {20, 4, "aBaB"},  {5, 0, ""},  {12, 6, "b ab a"}, {8, 1, "a"}};
    // A lone low surrogate folds with the unit before it: the last keyword
    // shows whether an edit just before a kept match is taken into account.
    for (const QString& keyword : {QString("ab"), QString("aba"), QString("b"), QStringLiteral(u"\U00010428"),
                                   QString(QChar(0xDC28))}) {
        for (bool caseSensitive : {false, true}) {
            const QList<SearchMatch> before = SearchService::findAll(text, keyword, caseSensitive);
            for (const Edit& edit : edits) {
                const QString after = QString(text).replace(edit.at, edit.removed, edit.inserted);
                const TextEdit record{edit.at, text.mid(edit.at, edit.removed), edit.inserted};
                EXPECT_EQ(SearchService::findAllAfterEdit(before, record, after, keyword, caseSensitive),
                          SearchService::findAll(after, keyword, caseSensitive))
                    << keyword.toStdString() << " " << caseSensitive << " at " << edit.at << " -" << edit.removed
                    << " +" << edit.inserted.toStdString();
            }
        }
    }
    // Half a pair that an edit completes: a match ending just before the edit
    // would now cut the character, and a match just after it as well.
    for (const auto& [before, at, inserted] :
         {std::tuple{QString::fromUtf16(u"a\xD801"), 2, QString(QChar(0xDC00))},
          std::tuple{QString::fromUtf16(u"a\xDC00"), 1, QString(QChar(0xD801))}}) {
        const QString keyword = before.right(1);
        const QList<SearchMatch> found = SearchService::findAll(before, keyword, true);
        ASSERT_EQ(found, (QList<SearchMatch>{{1, 2}}));
        const QString after = QString(before).insert(at, inserted);
        EXPECT_EQ(SearchService::findAllAfterEdit(found, TextEdit{at, QString(), inserted}, after, keyword, true),
                  QList<SearchMatch>{});
    }
    // A whole text replaced is searched whole.
    EXPECT_EQ(SearchService::findAllAfterEdit({{0, 1}}, TextEdit{0, "a", "abab"}, "abab", "ab", true),
              (QList<SearchMatch>{{0, 2}, {2, 4}}));
}

TEST(SearchService, ReplaceSingleReplacesTheRange) {
    EXPECT_EQ(SearchService::replaceSingle("one two three", {4, 7}, "2"), "one 2 three");
    EXPECT_EQ(SearchService::replaceSingle("abc", {0, 3}, ""), "");
}

struct ReplaceAllCase {
    const char* name;
    QString text;
    QString keyword;
    QString replacement;
    bool caseSensitive;
    QString expectedText;
    int expectedCount;
};

void PrintTo(const ReplaceAllCase& c, std::ostream* os) { *os << c.name; }

class ReplaceAll : public ::testing::TestWithParam<ReplaceAllCase> {};

TEST_P(ReplaceAll, ReplacesNonOverlappingMatchesFromTheLeftAndCountsThem) {
    const ReplaceAllCase& c = GetParam();
    const ReplaceResult result = SearchService::replaceAll(c.text, c.keyword, c.replacement, c.caseSensitive);
    EXPECT_EQ(result.text, c.expectedText);
    EXPECT_EQ(result.count, c.expectedCount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAll,
    ::testing::Values(
        // Two matches are found in "aaa", but only the first can be replaced.
        ReplaceAllCase{"OverlappingCountsOnlyReplaced", "aaa", "aa", "b", true, "ba", 1},
        ReplaceAllCase{"OverlappingChain", "aaaaa", "aa", "b", true, "bba", 2},
        ReplaceAllCase{"EmptyReplacementDeletes", "a-A-a", "a", "", false, "--", 3},
        ReplaceAllCase{"CaseSensitiveLeavesOtherCase", "a-A-a", "a", "x", true, "x-A-x", 2},
        ReplaceAllCase{"ReplacementContainingKeyword", "ab ab", "ab", "abab", true, "abab abab", 2},
        ReplaceAllCase{"NoMatch", "abc", "x", "y", false, "abc", 0},
        ReplaceAllCase{"EmptyKeyword", "abc", "", "y", false, "abc", 0}),
    [](const ::testing::TestParamInfo<ReplaceAllCase>& info) { return std::string(info.param.name); });

}  // namespace
