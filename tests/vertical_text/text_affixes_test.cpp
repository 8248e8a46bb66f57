// The common start and end of two texts, found by comparing them or from the
// edit that made one of the other.
#include <gtest/gtest.h>

#include <QString>

#include "vertical_text/base/text_affixes.h"
#include "vertical_text/editing/text_editing_value.h"

namespace {

TextAffixes scanned(QStringView a, QStringView b) {
    const qsizetype prefix = commonPrefixLength(a, b);
    return {prefix, commonSuffixLength(a, b, std::min(a.size(), b.size()) - prefix)};
}

// A long text of a few letters, so that an edit can leave the same letter
// beside it and make the common start or end longer than the edit says.
QString longText(qsizetype length) {
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i) text[i] = QChar(u"aab\nc"[i % 5]);
    return text;
}

TEST(TextAffixes, AnEditedTextHasTheAffixesAComparisonFinds) {
    struct Case {
        const char* name;
        TextRange range;
        QString replacement;
    };
    const QString book = longText(200000);
    const Case cases[] = {
        {"a letter typed in the middle", {100000, 100000}, QStringLiteral("x")},
        {"a letter typed that equals its neighbours", {100000, 100000}, QStringLiteral("a")},
        {"a letter replaced by itself", {100001, 100002}, QString(book[100001])},
        {"a stretch replaced by the same text", {5000, 90000}, book.mid(5000, 85000)},
        {"a stretch removed", {5000, 90000}, QString()},
        {"typed at the start", {0, 0}, QStringLiteral("aab")},
        {"typed at the end", {200000, 200000}, QStringLiteral("\nc")},
        {"removed at the end", {199000, 200000}, QString()},
        {"everything replaced", {0, 200000}, longText(150000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = TextEditingValue(book).text;
        const QString after = TextEditingValue(before).replaced(c.range, c.replacement).text;
        EXPECT_EQ(commonAffixes(before, after), scanned(before, after));
        EXPECT_EQ(commonAffixes(after, before), scanned(after, before));
        // Equal texts in other buffers are compared, not looked up.
        const QString copy(after.constData(), after.size());
        EXPECT_EQ(commonAffixes(before, copy), scanned(before, copy));
    }
}

TEST(TextAffixes, SeveralEditsInARowAreEachKnown) {
    QString text = longText(100000);
    std::vector<QString> versions{text};
    for (int key = 0; key < 6; ++key) {
        versions.push_back(TextEditingValue(versions.back()).replaced({5000 + key, 5000 + key}, QStringLiteral("q")).text);
    }
    for (std::size_t i = 1; i < versions.size(); ++i) {
        EXPECT_EQ(commonAffixes(versions[i - 1], versions[i]), scanned(versions[i - 1], versions[i])) << i;
    }
    // Texts no edit links are compared as they are.
    EXPECT_EQ(commonAffixes(versions.front(), versions.back()), scanned(versions.front(), versions.back()));
}

TEST(TextAffixes, RememberingHoldsOnlyTheTextsOfTheLatestEdits) {
    QString text = TextEditingValue(longText(100000)).replaced({10, 10}, QStringLiteral("x")).text;
    EXPECT_FALSE(text.isDetached());  // remembered
    // Editing another text is a new history: the first one's texts are let go.
    const QString other = TextEditingValue(longText(90000)).replaced({5, 5}, QStringLiteral("y")).text;
    EXPECT_TRUE(text.isDetached());
    EXPECT_EQ(commonAffixes(other, other), scanned(other, other));
}

}  // namespace
