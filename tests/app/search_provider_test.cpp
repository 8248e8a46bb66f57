// The search state: stepping, replacing, the counter and searching again
// after the document changed.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/providers/search_provider.h"

namespace sarnel {

namespace {

// The search state is used alone here, without a panel or an editor. Stepping with no matches must
// leave the index at -1 and send no signal.
TEST(SearchProvider, StepsWrapAroundAndDoNothingWithoutMatches) {
    SearchProvider search;
    QSignalSpy changed(&search, &SearchProvider::changed);
    search.nextMatch();
    search.previousMatch();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(search.currentIndex(), -1);

    // The letter is found at 0, 2 and 4 and the first match becomes current. The steps below take
    // the index from 0 to 2, to 0 and to 1, which is {2, 3}.
    search.updateKeyword("a", "a a a");
    ASSERT_EQ(search.matches().size(), 3);
    EXPECT_EQ(search.currentIndex(), 0);
    search.previousMatch();
    EXPECT_EQ(search.currentIndex(), 2);  // before the first comes the last
    search.nextMatch();
    EXPECT_EQ(search.currentIndex(), 0);  // after the last comes the first
    search.nextMatch();
    EXPECT_EQ(search.currentMatch(), (SearchMatch{2, 3}));
}

TEST(SearchProvider, CounterTexts) {
    SearchProvider search;
    EXPECT_EQ(search.matchInfo(), "");
    // A keyword that isn't found gets its own text, while an empty keyword gives an empty counter,
    // both before the first search and after clearing.
    search.updateKeyword("x", "abc");
    EXPECT_EQ(search.matchInfo(), QStringLiteral("无结果"));
    search.updateKeyword("a", QString("a").repeated(12));
    search.nextMatch();
    search.nextMatch();
    EXPECT_EQ(search.matchInfo(), "3 / 12");
    search.updateKeyword("", "aaa");
    EXPECT_EQ(search.matchInfo(), "");
    EXPECT_FALSE(search.hasMatches());
}

TEST(SearchProvider, ToggleCaseSensitiveSearchesAgain) {
    SearchProvider search;
    search.updateKeyword("AB", "ab AB");
    EXPECT_EQ(search.matches().size(), 2);
    // The document is handed in with the call, as for the other searches here. Of {0, 2} and {3,
    // 5} only the second has the same case.
    search.toggleCaseSensitive("ab AB");
    EXPECT_EQ(search.matches(), (QList<SearchMatch>{{3, 5}}));
    EXPECT_EQ(search.currentIndex(), 0);
}

TEST(SearchProvider, ReplacingTheMiddleMatchKeepsTheIndexOnTheFollowingOne) {
    SearchProvider search;
    search.updateKeyword("ab", "ab ab ab");
    search.updateReplacement("c");
    search.nextMatch();
    // Returns the new document text, or an empty optional if nothing was replaced. Here {3, 5}
    // becomes one letter, so the last match moves from 6 to 5 while the index stays 1.
    const std::optional<QString> text = search.replaceCurrent("ab ab ab");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "ab c ab");
    EXPECT_EQ(search.matches(), (QList<SearchMatch>{{0, 2}, {5, 7}}));
    EXPECT_EQ(search.currentIndex(), 1);  // the former third match
}

TEST(SearchProvider, ReplacingTheLastMatchGoesBackToTheFirst) {
    SearchProvider search;
    search.updateKeyword("ab", "ab ab ab");
    search.updateReplacement("c");
    search.previousMatch();
    EXPECT_EQ(search.replaceCurrent("ab ab ab"), QString("ab ab c"));
    // The replaced match had index 2 and only two are left, so the index wraps to 0.
    EXPECT_EQ(search.currentIndex(), 0);
    // Each call is given the text that the previous one produced, since the stored offsets belong
    // to it. This one replaces {0, 2} and leaves {2, 4} for the next; after that no match remains
    // and a further call returns nothing.
    search.replaceCurrent("ab ab c");
    EXPECT_EQ(search.replaceCurrent("c ab c"), QString("c c c"));
    EXPECT_EQ(search.currentIndex(), -1);
    EXPECT_FALSE(search.replaceCurrent("c c c"));
}

TEST(SearchProvider, AReplacementContainingTheKeywordIsFoundAgain) {
    SearchProvider search;
    search.updateKeyword("a", "a");
    search.updateReplacement("aa");
    EXPECT_EQ(search.replaceCurrent("a"), QString("aa"));
    // The new text is searched whole, including what was just inserted, so the count can grow.
    EXPECT_EQ(search.matches().size(), 2);
}

TEST(SearchProvider, ReplaceCurrentRefusesAMatchBeyondTheText) {
    SearchProvider search;
    search.updateKeyword("b", "aaab");
    // The stored match is {3, 4} but the text passed has two units. The call returns nothing
    // instead of cutting at an offset outside the text.
    EXPECT_FALSE(search.replaceCurrent("aa"));
}

TEST(SearchProvider, ReplaceAllWithEmptyReplacementCountsTheDeletions) {
    SearchProvider search;
    search.updateKeyword("aa", "aaa-aa");
    // "aa" is found at 0, 1 and 4, but the first two overlap. Replacing from the left uses 0 and
    // 4, so the count is 2 and one "a" stays before the hyphen.
    const std::optional<ReplaceResult> result = search.replaceAllMatches("aaa-aa");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "a-");
    EXPECT_EQ(result->count, 2);
    EXPECT_FALSE(search.hasMatches());
    EXPECT_EQ(search.currentIndex(), -1);
    EXPECT_EQ(search.matchInfo(), QStringLiteral("无结果"));

    search.updateKeyword("", "a-");
    // With an empty keyword there is no result at all, which differs from a result with a count of
    // zero.
    EXPECT_FALSE(search.replaceAllMatches("a-"));
}

TEST(SearchProvider, AChangedTextIsSearchedAgainFromTheCaret) {
    SearchProvider search;
    search.updateKeyword("ab", "ab ab ab");
    // A letter typed at the front moves every match; the caret sits after it,
    // so the first match is still the current one.
    search.updateText(TextEdit{0, "", "x"}, "xab ab ab", 1);
    // The edit gives its offset, the removed text and the inserted text, followed by the new
    // document and the caret. The caret at 1 is exactly where the first match starts, and that
    // match counts as current.
    EXPECT_EQ(search.matches(), (QList<SearchMatch>{{1, 3}, {4, 6}, {7, 9}}));
    EXPECT_EQ(search.currentIndex(), 0);
    // With the caret in the second match, that one is current; after the
    // last match the search wraps to the first.
    search.updateText(TextEdit{9, "", "ab"}, "xab ab abab", 5);
    EXPECT_EQ(search.matches(), (QList<SearchMatch>{{1, 3}, {4, 6}, {7, 9}, {9, 11}}));
    EXPECT_EQ(search.currentIndex(), 1);
    search.updateText(TextEdit{9, "ab", ""}, "xab ab ab", 9);
    // The caret at 9 stands at the end of the last match {7, 9}. A match that ends at the caret is
    // already passed, so the search wraps to the first.
    EXPECT_EQ(search.currentIndex(), 0);
    search.updateText(TextEdit{1, "ab ab ab", ""}, "x", 0);
    EXPECT_EQ(search.currentIndex(), -1);
    EXPECT_EQ(search.matchInfo(), QStringLiteral("无结果"));
}

TEST(SearchProvider, AReplacementMadeHereIsNotSearchedAgain) {
    SearchProvider search;
    search.updateKeyword("ab", "ab ab ab");
    search.nextMatch();
    const std::optional<QString> replaced = search.replaceCurrent("ab ab ab");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(search.currentIndex(), 1);
    // The editor takes the replacement over and announces its edit.
    QSignalSpy changed(&search, &SearchProvider::changed);
    // A new search from caret 0 would set the index to 0. It stays 1 and no signal is sent,
    // because the text is the one that replaceCurrent() returned.
    search.updateText(TextEdit{0, "ab ab ab", *replaced}, *replaced, 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(search.currentIndex(), 1);
}

TEST(SearchProvider, WithoutAKeywordAChangedTextSearchesNothing) {
    SearchProvider search;
    QSignalSpy changed(&search, &SearchProvider::changed);
    search.updateText(TextEdit{0, "", "ab"}, "ab", 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(search.hasMatches());
}

TEST(SearchProvider, ShowOpensHideEmptiesButKeepsTheSettings) {
    SearchProvider search;
    QSignalSpy opened(&search, &SearchProvider::opened);
    // Hiding clears the keyword, the replacement and the matches, while case sensitivity and
    // replace mode survive it. A later show() is what turns replace mode off.
    search.showWithReplace();
    EXPECT_TRUE(search.isVisible());
    EXPECT_TRUE(search.isReplaceMode());
    search.toggleCaseSensitive("");
    search.updateKeyword("a", "aa");
    search.updateReplacement("b");
    search.hide();
    EXPECT_FALSE(search.isVisible());
    EXPECT_TRUE(search.keyword().isEmpty());
    EXPECT_TRUE(search.replacement().isEmpty());
    EXPECT_FALSE(search.hasMatches());
    EXPECT_EQ(search.currentIndex(), -1);
    EXPECT_TRUE(search.caseSensitive());
    EXPECT_TRUE(search.isReplaceMode());
    search.show();
    EXPECT_FALSE(search.isReplaceMode());
    // Both ways of showing announce an opening, and hiding in between adds none.
    EXPECT_EQ(opened.count(), 2);
}

}  // namespace

}  // namespace sarnel
