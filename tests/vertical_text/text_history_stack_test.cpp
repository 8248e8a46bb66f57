/*
 * Checks a last-in, first-out stack of texts that gives back each one whole while its patches stay
 * far smaller than full copies would be.
 */
#include <QStringList>
#include <gtest/gtest.h>

#include "vertical_text/editing/text_history_stack.h"

TEST(TextHistoryStack, PopsWholeTextsNewestFirst) {
    // Empty texts, at the bottom and in the middle, are entries like the others.
    const QStringList texts = {"", "a", "ab", "xab", "xaYb", "", "hello world", "hello brave world"};
    TextHistoryStack stack;
    for (const QString& t : texts) stack.push(t);
    ASSERT_EQ(stack.size(), std::size_t(texts.size()));
    for (qsizetype i = texts.size() - 1; i >= 0; --i) EXPECT_EQ(stack.pop(), texts[i]);
    EXPECT_TRUE(stack.isEmpty());
}

TEST(TextHistoryStack, RemoveOldestKeepsTheRest) {
    TextHistoryStack stack;
    for (const char* t : {"one", "one two", "one two three"}) stack.push(t);
    stack.removeOldest();
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.pop(), "one two three");
    EXPECT_EQ(stack.pop(), "one two");
    EXPECT_TRUE(stack.isEmpty());
}

TEST(TextHistoryStack, RepeatedCharactersDiffCorrectly) {
    // Prefix and suffix overlap when a repeated letter is inserted.
    TextHistoryStack stack;
    // From "aaaa" to "aaaaa" both the common start and the common end could be 4, more than the
    // shorter text holds together.
    for (const char* t : {"aaaa", "aaaaa", "aa", "aaaaa"}) stack.push(t);
    for (const char* t : {"aaaaa", "aa", "aaaaa", "aaaa"}) EXPECT_EQ(stack.pop(), t);
}

TEST(TextHistoryStack, HundredStepsInAMillionUnitsStaySmall) {
    QString text(1'000'000, QChar(u'ᠠ'));
    TextHistoryStack stack;
    for (int i = 0; i < 100; ++i) {
        stack.push(text);
        text.insert(500'000 + i, QChar(u'ᠡ'));
    }
    EXPECT_LT(stack.patchBytes(), 64u * 1024u);
    QString expected = stack.top();
    // The last push came before the hundredth insertion, so the top has 99 added letters.
    EXPECT_EQ(expected.size(), 1'000'099);
}
