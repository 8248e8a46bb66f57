/*
 * Checks LineStarts, which turns an offset into a line and column, against a plain recount of the
 * text. Edits go in through apply, or a whole text through reset, and each resulting text is then
 * compared at every offset. Edits must arrive in order, since each is described against the text
 * the one before it left.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <random>

#include "app/services/line_starts.h"

namespace sarnel {

namespace {

// The place of `offset`, counted from the start of `text`.
LineStarts::Place naivePlace(const QString& text, int offset) {
    const QStringView before = QStringView(text).first(offset);
    const int lastFeed = int(before.lastIndexOf(u'\n'));
    return {int(before.count(u'\n')) + 1, offset - lastFeed};
}

void expectPlaces(const LineStarts& starts, const QString& text) {
    // The end of the text is a place too, so the loop includes text.size(); an empty text still
    // gets one check.
    for (int offset = 0; offset <= text.size(); ++offset) {
        const LineStarts::Place place = starts.placeOf(offset);
        const LineStarts::Place expected = naivePlace(text, offset);
        ASSERT_EQ(place.line, expected.line) << text.toStdString() << " @" << offset;
        ASSERT_EQ(place.column, expected.column) << text.toStdString() << " @" << offset;
    }
}

}  // namespace

TEST(LineStartsTest, FollowsEditsAsACountFromTheStartWould) {
    // Each text follows the one before it: typing, line feeds typed and
    // deleted, a paste of several lines, a whole replacement, the empty text.
    const QStringList texts = {"", "a", "ab", "a\nb", "a\n\nb", "\n\n", "x\n\n", "x\ny\nz\n", "x\nz\n",
                               "one\ntwo\nthree", "one\ntwo\nthree\nfour\n", "totally\r\nnew", "", "\n"};
    LineStarts starts;
    QString before;
    for (const QString& text : texts) {
        // Each step replaces what lies between the ends the two texts share.
        qsizetype head = 0;
        while (head < std::min(before.size(), text.size()) && before[head] == text[head]) ++head;
        qsizetype tail = 0;
        // The tail may only use what the head left, or a shared character would count twice. From
        // "x\ny\nz\n" to "x\nz\n" the head is 2 and the tail stops at 2, so the edit removes "y\n"
        // and inserts nothing.
        while (tail < std::min(before.size(), text.size()) - head &&
               before[before.size() - 1 - tail] == text[text.size() - 1 - tail])
            ++tail;
        starts.apply({int(head), before.mid(head, before.size() - head - tail), text.mid(head, text.size() - head - tail)});
        before = text;
        EXPECT_EQ(starts.lineCount(), text.count(u'\n') + 1) << text.toStdString();
        expectPlaces(starts, text);
    }
}

TEST(LineStartsTest, ResetFindsEveryLineStart) {
    LineStarts starts;
    // Gives reset old line starts to drop, which a fresh object would not have.
    starts.apply({0, QString(), QStringLiteral("old\ntext")});
    const QString text = QStringLiteral("\na\n\nbc\n");
    starts.reset(text);
    EXPECT_EQ(starts.lineCount(), 5);
    expectPlaces(starts, text);
}

TEST(LineStartsTest, RandomEditsKeepTheStarts) {
    // The fixed seed repeats the same edits in each run, so a failure can be reproduced.
    std::mt19937 random(7);
    QString text;
    LineStarts starts;
    for (int step = 0; step < 400; ++step) {
        // The + 1 allows an edit at the very end and keeps the modulo from dividing by zero while
        // the text is empty.
        const int at = int(random() % (text.size() + 1));
        const int removed = int(random() % 4);
        QString inserted;
        for (int i = int(random() % 4); i > 0; --i) inserted += random() % 3 == 0 ? QChar(u'\n') : QChar(u'a');
        // Near the end, mid returns only what is there, so the edit never claims to remove more
        // text than exists.
        const TextEdit edit{at, text.mid(at, removed), inserted};
        text = edit.applied(text).toString();
        starts.apply(edit);
        expectPlaces(starts, text);
    }
}

}  // namespace sarnel
