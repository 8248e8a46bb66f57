// The status bar's counts: the single pass over a text, and the counter that
// follows edits by counting only the stretch that changed.
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "app/services/search_service.h"
#include "app/services/text_stats_counter.h"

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
    // Each edit starts from `before`; the counter must agree with a full count of `after`.
    const QString word = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F ");
    const QString book = word.repeated(300) + QStringLiteral("\n") + word.repeated(300);
    struct Edit {
        QString before;
        QString after;
    };
    const Edit edits[] = {
        {QStringLiteral("ab cd"), QStringLiteral("ab  cd")},    // a space beside a space
        {QStringLiteral("ab cd"), QStringLiteral("abcd")},      // removing a space joins two words
        {QStringLiteral("abcd"), QStringLiteral("ab cd")},      // a space splits a word
        {QStringLiteral("abcd"), QStringLiteral("ab\ncd")},     // so does a line feed
        {QStringLiteral("ab\r\ncd"), QStringLiteral("ab\rcd")}, // losing the line feed of CR LF
        {QStringLiteral("ab cd"), QStringLiteral("xab cd")},    // at the start
        {QStringLiteral("ab cd"), QStringLiteral("ab cdx")},    // at the end
        {QStringLiteral(" ab"), QStringLiteral("ab")},
        {QStringLiteral("ab "), QStringLiteral("ab")},
        {QStringLiteral("aaaa"), QStringLiteral("aa")},         // which "a" went is ambiguous
        {QStringLiteral("a a a"), QStringLiteral("a a")},
        {QStringLiteral("ab cd"), QString()},                   // everything deleted
        {QString(), QStringLiteral("ab\ncd ")},                 // typed into an empty text
        {QStringLiteral("ab cd"), QStringLiteral("x y z")},     // everything replaced
        {QStringLiteral("same text"), QStringLiteral("same text")},
        {book, book.left(book.size() / 2) + QStringLiteral("q") + book.mid(book.size() / 2)},
        {book, book.left(1000) + book.mid(1001)},
        {book, QString(book).replace(QStringLiteral("\n"), QStringLiteral(" "))},
    };
    for (const Edit& edit : edits) {
        TextStatsCounter counter;
        ASSERT_EQ(counter.update(edit.before), SearchService::getTextStats(edit.before));
        EXPECT_EQ(counter.update(edit.after), SearchService::getTextStats(edit.after))
            << edit.before.left(40).toStdString() << " -> " << edit.after.left(40).toStdString();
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
        text = text.left(at) + inserted + text.mid(at + removed);
        ASSERT_EQ(counter.update(text), SearchService::getTextStats(text)) << "step " << step;
    }
}

}  // namespace
