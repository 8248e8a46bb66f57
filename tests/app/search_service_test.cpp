// Finding and replacing keywords in a text.
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "app/services/search_service.h"
#include "text_io/menksoft_conversion.h"

namespace sarnel {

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


// A document in Unicode whose every word has as many Menksoft glyphs as
// letters, so that an occurrence stands at the same offsets in both codes:
// a stem alone at the start of a line, inside longer words, before a suffix
// after the narrow no-break space, and alone at the end of the last line.
const QString kStems = QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D"                      // 0 bichig
                                      u" \u182A\u1822\u1834\u1822\u182D\u1832\u1826"      // 6 bichigtü
                                      u" \u182A\u1822\u1834\u1822\u182D\u202F\u1826\u1828"  // 14 bichig-ün
                                      u" \u182A\u1822\u1834\u1822\u182D\u1821\u1834\u1822"  // 23 bichigechi
                                      u"\n\u1828\u1823\u182E"                                  // 32 nom
                                      u" \u182A\u1822\u1834\u1822\u182D");                   // 36 bichig
const QString kBichig = QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D");
const QString kNom = QStringLiteral(u"\u1828\u1823\u182E");

struct MenksoftFindCase {
    const char* name;
    QString keyword;
    QList<SearchMatch> expected;
};

void PrintTo(const MenksoftFindCase& c, std::ostream* os) { *os << c.name; }

class FindInMenksoft : public ::testing::TestWithParam<MenksoftFindCase> {};

// A keyword typed in Unicode is found in the Menksoft-coded document wherever
// it stands in the Unicode one, whatever forms its letters take there.
TEST_P(FindInMenksoft, FindsAUnicodeKeywordWhereverItsLettersStand) {
    const MenksoftFindCase& c = GetParam();
    const QString menksoft = toMenksoft(kStems);
    ASSERT_EQ(menksoft.size(), kStems.size());
    EXPECT_EQ(SearchService::findAll(kStems, c.keyword, false), c.expected);
    EXPECT_EQ(SearchService::findAll(menksoft, c.keyword, false), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindInMenksoft,
    ::testing::Values(
        MenksoftFindCase{"Stem", kBichig, {{0, 5}, {6, 11}, {14, 19}, {23, 28}, {36, 41}}},
        MenksoftFindCase{"InsideWords", QStringLiteral(u"\u1822\u1834\u1822"),
                         {{1, 4}, {7, 10}, {15, 18}, {24, 27}, {37, 40}}},
        MenksoftFindCase{"OneLetter", QStringLiteral(u"\u182D"), {{4, 5}, {10, 11}, {18, 19}, {27, 28}, {40, 41}}},
        MenksoftFindCase{"Suffix", QStringLiteral(u"\u1826\u1828"), {{20, 22}}},
        MenksoftFindCase{"SuffixWithItsNarrowSpace", QStringLiteral(u"\u202F\u1826\u1828"), {{19, 22}}},
        MenksoftFindCase{"StemWithItsSuffix", kBichig + QStringLiteral(u"\u202F\u1826\u1828"), {{14, 22}}},
        MenksoftFindCase{"TwoWordsAcrossALine", kBichig + QStringLiteral(u"\u1821\u1834\u1822\n") + kNom,
                         {{23, 35}}},
        MenksoftFindCase{"TwoWords", kNom + QStringLiteral(u" ") + kBichig, {{32, 41}}},
        MenksoftFindCase{"NotInTheDocument", QStringLiteral(u"\u182D\u1820"), {}}),
    [](const ::testing::TestParamInfo<MenksoftFindCase>& info) { return std::string(info.param.name); });

TEST(SearchService, AKeywordInTheMenksoftCodeMatchesTheGlyphsAsWritten) {
    // The stem's glyphs as written alone: its medial forms inside longer words differ.
    EXPECT_EQ(SearchService::findAll(toMenksoft(kStems), toMenksoft(kBichig), false),
              (QList<SearchMatch>{{0, 5}, {14, 19}, {36, 41}}));
}

TEST(SearchService, ASelectorInTheKeywordDoesNotNarrowTheSearchInMenksoft) {
    EXPECT_EQ(SearchService::findAll(toMenksoft(kStems), QStringLiteral(u"\u182D\u180B\u1832"), false),
              (QList<SearchMatch>{{10, 12}}));
}

TEST(SearchService, FindsSeparatedFinalVowelsAndUnicodeWordsInAMenksoftDocument) {
    // A final A after the vowel separator is one glyph: 4 glyphs for 5 units.
    const QString separated = QStringLiteral(u"\u182C\u1820\u1837\u180E\u1820");
    const QString joined = QStringLiteral(u"\u182C\u1820\u1837\u1820");
    const QString menksoft = toMenksoft(separated + u' ' + joined) + u' ' + joined;
    ASSERT_EQ(menksoft.size(), 14);
    EXPECT_EQ(SearchService::findAll(menksoft, QStringLiteral(u"\u182C\u1820\u1837"), false),
              (QList<SearchMatch>{{0, 3}, {5, 8}, {10, 13}}));
    EXPECT_EQ(SearchService::findAll(menksoft, separated, false), (QList<SearchMatch>{{0, 4}}));
    EXPECT_EQ(SearchService::findAll(menksoft, joined, false), (QList<SearchMatch>{{5, 9}, {10, 14}}));
}

// Reading only the words around an edit finds what a full search finds, for
// edits that join and split words, change a word's last glyph, start a suffix
// or replace whole lines, and for edits at one end of a word that change how
// a glyph far from them reads: a medial GA-or-QA glyph before a consonant is
// GA in a word with a masculine vowel.
TEST(SearchService, SearchingAMenksoftDocumentAfterAnEditFindsWhatAFullSearchFinds) {
    struct Edit {
        int at;
        int removed;
        QString inserted;
    };
    const QString stems = toMenksoft(kStems + QStringLiteral(u" \u182C\u1820\u1837\u180E\u1820 ") + kNom +
                                     QStringLiteral(u"\u1832\u1826"));
    const int masculineFirst = int(stems.size()) + 1;
    const int masculineLast = masculineFirst + 7;
    const QString text = stems + QStringLiteral(u" \uE266\uE2FA\uE277\uE2DA\uE30B\uE273") +
                         QStringLiteral(u" \uE271\uE2FA\uE277\uE2DA\uE30B\uE268");
    const QString bichigGlyphs = toMenksoft(kBichig);
    const QList<Edit> edits = {
        {masculineFirst, 1, "\uE271"}, {masculineLast + 5, 1, "\uE273"}, {masculineLast + 6, 0, "\uE2B5"}, {6, 1, ""},
        {0, 0, bichigGlyphs}, {0, 1, ""},      {5, 1, ""},         {4, 1, ""},           {3, 0, " "},
        {11, 0, "\uE263"},    {19, 1, ""},     {19, 0, " "},       {22, 0, "\uE2B5"},    {31, 1, ""},
        {28, 3, ""},          {35, 6, ""},     {41, 0, bichigGlyphs}, {int(text.size()), 0, " " + bichigGlyphs},
        {int(text.size()) - 2, 2, ""}, {0, int(text.size()), bichigGlyphs}, {12, 20, "x"}, {6, 0, "\n"}};
    const QList<QString> keywords = {kBichig, QStringLiteral(u"\u1822\u1834\u1822"), QStringLiteral(u"\u182D"),
                                     kBichig + QStringLiteral(u"\u202F\u1826\u1828"),
                                     kNom + QStringLiteral(u" ") + kBichig, QStringLiteral(u" \u1826\u1828"),
                                     QStringLiteral(u"\u1837\u180E\u1820"), QStringLiteral(u"\u182D\u1832"),
                                     QStringLiteral(u"\u1821 \u1821\u182F"), u' ' + kBichig};
    for (const QString& keyword : keywords) {
        const QList<SearchMatch> before = SearchService::findAll(text, keyword, false);
        for (const Edit& edit : edits) {
            const QString after = QString(text).replace(edit.at, edit.removed, edit.inserted);
            const TextEdit record{edit.at, text.mid(edit.at, edit.removed), edit.inserted};
            EXPECT_EQ(SearchService::findAllAfterEdit(before, record, after, keyword, false),
                      SearchService::findAll(after, keyword, false))
                << keyword.toStdString() << " at " << edit.at << " -" << edit.removed << " +"
                << edit.inserted.toStdString();
        }
    }
}

// The same over random texts of words, suffixes, single glyphs, spaces and
// line feeds under random edits: whatever an edit does to the words, searching
// around it finds what a full search finds.
TEST(SearchService, SearchingRandomMenksoftTextsAfterRandomEditsFindsWhatAFullSearchFinds) {
    std::mt19937 random(7);
    const QStringList pieces = {toMenksoft(kBichig),  toMenksoft(kNom), toMenksoft(kNom + u'\u202F' + kBichig),
                                toMenksoft(QStringLiteral(u"\u182A\u1822\u1834\u1822\u182D\u202F\u1826\u1828")),
                                QStringLiteral(u"\uE2EF"), QStringLiteral(u"\uE266"), QStringLiteral(u"\uE263"),
                                QStringLiteral(" "),  QStringLiteral(" "), QStringLiteral("\n")};
    const auto randomText = [&](int count) {
        QString text;
        for (int i = 0; i < count; ++i) text += pieces[int(random() % pieces.size())];
        return text;
    };
    const QList<QString> keywords = {kBichig, u' ' + kBichig, kNom + u' ' + kBichig, QStringLiteral(u"\u182D"),
                                     QStringLiteral(u"\u1822\u1834\u1822\u182D\u202F\u1826"),
                                     QStringLiteral(u"\u202F\u1826\u1828"), kNom + u'\u202F' + kBichig};
    for (int round = 0; round < 500; ++round) {
        const QString text = randomText(12);
        const int at = int(random() % (text.size() + 1));
        const int removed = int(random() % (std::min<qsizetype>(8, text.size() - at) + 1));
        const TextEdit record{at, text.mid(at, removed), randomText(int(random() % 3))};
        const QString after = record.applied(text).toString();
        for (const QString& keyword : keywords) {
            const QList<SearchMatch> before = SearchService::findAll(text, keyword, false);
            ASSERT_EQ(SearchService::findAllAfterEdit(before, record, after, keyword, false),
                      SearchService::findAll(after, keyword, false))
                << "round " << round << " keyword " << keyword.toStdString();
        }
    }
}

struct MenksoftReplaceCase {
    const char* name;
    QString document;
    QString keyword;
    QString replacement;
    QString expected;
    int expectedCount;
};

void PrintTo(const MenksoftReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceInMenksoft : public ::testing::TestWithParam<MenksoftReplaceCase> {};

// Replacing in the Menksoft-coded document gives the Menksoft code of the
// Unicode document replaced: the replacement and the letters around it take
// the forms of their places.
TEST_P(ReplaceInMenksoft, WritesTheReplacementInTheFormsOfItsPlace) {
    const MenksoftReplaceCase& c = GetParam();
    const ReplaceResult result = SearchService::replaceAll(toMenksoft(c.document), c.keyword, c.replacement, false);
    EXPECT_EQ(result.text, toMenksoft(c.expected));
    EXPECT_EQ(result.count, c.expectedCount);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceInMenksoft,
    ::testing::Values(
        MenksoftReplaceCase{"StemsSuffixesAndLineEnds", kStems, kBichig, kNom,
                            QStringLiteral(u"\u1828\u1823\u182E \u1828\u1823\u182E\u1832\u1826"
                                           u" \u1828\u1823\u182E\u202F\u1826\u1828"
                                           u" \u1828\u1823\u182E\u1821\u1834\u1822"
                                           u"\n\u1828\u1823\u182E \u1828\u1823\u182E"),
                            5},
        // The MA before the removed ending becomes final.
        MenksoftReplaceCase{"EmptyReplacementEndsTheWord", kNom + QStringLiteral(u"\u1832\u1826 ") + kNom,
                            QStringLiteral(u"\u1832\u1826"), "", kNom + QStringLiteral(u" ") + kNom, 1},
        MenksoftReplaceCase{"KeywordWithItsSuffix", kStems, kBichig + QStringLiteral(u"\u202F\u1826\u1828"),
                            kNom + QStringLiteral(u"\u202F\u1824\u1828"),
                            QString(kStems).replace(14, 8, kNom + QStringLiteral(u"\u202F\u1824\u1828")), 1},
        // Two matches in one word are written in one conversion of the word.
        MenksoftReplaceCase{"TwoMatchesInOneWord", QStringLiteral(u"\u1830\u1824\u1837\u1824\u182D\u1834\u1822"),
                            QStringLiteral(u"\u1824"), QStringLiteral(u"\u1823"),
                            QStringLiteral(u"\u1830\u1823\u1837\u1823\u182D\u1834\u1822"), 2},
        MenksoftReplaceCase{"NoMatch", kStems, QStringLiteral(u"\u182D\u1820"), kNom, kStems, 0}),
    [](const ::testing::TestParamInfo<MenksoftReplaceCase>& info) { return std::string(info.param.name); });

TEST(SearchService, ReplaceSingleInAMenksoftWordConvertsTheWord) {
    const QString expected = QString(kStems).replace(6, 5, kNom);
    EXPECT_EQ(SearchService::replaceSingle(toMenksoft(kStems), {6, 11}, kNom), toMenksoft(expected));
}

TEST(SearchService, AReplacementInTheMenksoftCodeIsWrittenAsTyped) {
    const QString menksoft = toMenksoft(kStems);
    const QString nomGlyphs = toMenksoft(kNom);
    EXPECT_EQ(SearchService::replaceSingle(menksoft, {6, 11}, nomGlyphs), QString(menksoft).replace(6, 5, nomGlyphs));
}

}  // namespace

}  // namespace sarnel
