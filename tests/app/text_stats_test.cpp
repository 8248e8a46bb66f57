// The status bar's counts: the single pass over a text, and the counter that
// follows edit records by counting only what they removed and inserted.
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "app/services/search_service.h"
#include "app/services/text_stats_counter.h"

namespace sarnel {

namespace {

struct StatsCase {
    const char16_t* text;
    int characters;
    int words;
    int lines;
};

TEST(TextStatsTest, CountsCharactersWordsAndLines) {
    const StatsCase cases[] = {
        {u"", 0, 0, 1},
        {u"\n", 0, 0, 2},
        {u"ab\t cd", 4, 2, 1},
        {u"a\rb\rc", 3, 3, 1},                          // a carriage return alone breaks no line
        {u"a\r\nb\r\n", 2, 2, 3},                       // CR LF is one break
        {u"\u182A\u1822\u202F\u1836\u1821", 5, 1, 1},  // a suffix after a narrow no-break space
        {u"a\u00A0b\u3000c\u180Ed", 7, 1, 1},          // other spaces are characters
        {u"\U0001F600 x", 3, 2, 1},                    // each half of a surrogate pair counts
        {u"  \n\n  ", 0, 0, 3},
    };
    for (const StatsCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const TextStats stats = SearchService::getTextStats(text);
        EXPECT_EQ(stats, (TextStats{int(text.size()), c.characters, c.words, c.lines})) << text.toStdString();
    }
}

TEST(TextStatsCounterTest, FollowsEditsAnywhereInTheText) {
    // Each edit starts from `before`; the counter must agree with a full count of the text after it.
    const QString word = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F ");
    const QString book = word.repeated(300) + QStringLiteral("\n") + word.repeated(300);
    struct Edit {
        QString before;
        int at;
        int removed;
        QString inserted;
    };
    const Edit edits[] = {
        {QStringLiteral("ab cd"), 2, 0, QStringLiteral(" ")},     // a space beside a space
        {QStringLiteral("ab cd"), 2, 1, QString()},               // removing a space joins two words
        {QStringLiteral("abcd"), 2, 0, QStringLiteral(" ")},      // a space splits a word
        {QStringLiteral("abcd"), 2, 0, QStringLiteral("\n")},     // so does a line feed
        {QStringLiteral("ab\r\ncd"), 3, 1, QString()},            // losing the line feed of CR LF
        {QStringLiteral("ab cd"), 0, 0, QStringLiteral("x")},     // at the start
        {QStringLiteral("ab cd"), 5, 0, QStringLiteral("x")},     // at the end
        {QStringLiteral(" ab"), 0, 1, QString()},
        {QStringLiteral("ab "), 2, 1, QString()},
        {QStringLiteral("aaaa"), 1, 2, QString()},
        {QStringLiteral("a a a"), 3, 2, QString()},
        {QStringLiteral("ab cd"), 0, 5, QString()},               // everything deleted
        {QString(), 0, 0, QStringLiteral("ab\ncd ")},             // typed into an empty text
        {QStringLiteral("ab cd"), 0, 5, QStringLiteral("x y z")}, // everything replaced
        {QStringLiteral("ab cd"), 1, 3, QStringLiteral("b c")},   // a stretch replaced by itself
        {QStringLiteral("ab cd"), 1, 3, QStringLiteral("bc")},    // more than the edit needs
        {book, int(book.size() / 2), 0, QStringLiteral("q")},
        {book, 1000, 1, QString()},
        {book, int(book.indexOf(u'\n')), 1, QStringLiteral(" ")},
    };
    for (const Edit& edit : edits) {
        TextStatsCounter counter;
        ASSERT_EQ(counter.reset(edit.before), SearchService::getTextStats(edit.before));
        const QString after = QString(edit.before).replace(edit.at, edit.removed, edit.inserted);
        const TextEdit record{edit.at, edit.before.mid(edit.at, edit.removed), edit.inserted};
        EXPECT_EQ(counter.apply(record, after), SearchService::getTextStats(after))
            << edit.before.left(40).toStdString() << " -> " << after.left(40).toStdString();
    }
}

TEST(TextStatsCounterTest, AgreesWithAFullCountThroughManyRandomEdits) {
    // Small alphabet so that edits often land on word and line seams.
    const QString alphabet = QStringLiteral(u"ab \t\n\r\u202F");
    QRandomGenerator random(16);
    QString text;
    TextStatsCounter counter;
    for (int step = 0; step < 2000; ++step) {
        const int at = int(random.bounded(int(text.size()) + 1));
        const int removed = int(random.bounded(std::min(4, int(text.size()) - at) + 1));
        QString inserted;
        for (int i = int(random.bounded(4)); i > 0; --i) inserted += alphabet[int(random.bounded(int(alphabet.size())))];
        const TextEdit record{at, text.mid(at, removed), inserted};
        text = text.left(at) + inserted + text.mid(at + removed);
        ASSERT_EQ(counter.apply(record, text), SearchService::getTextStats(text)) << "step " << step;
    }
}

}  // namespace

}  // namespace sarnel
