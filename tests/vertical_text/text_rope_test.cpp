// The rope the text is held in: every edit, slice and search of it gives
// what the same on a plain string gives, old versions stay as they were,
// and typing keeps its chunks few.
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

#include "vertical_text/base/text_rope.h"

namespace sarnel {

namespace {

int chunkCount(const TextRope& text) {
    int chunks = 0;
    text.forEachChunk([&](QStringView, qsizetype) { ++chunks; });
    return chunks;
}

TEST(TextRopeTest, EditsSlicesAndSearchesAgreeWithAPlainString) {
    QRandomGenerator random(28);
    const QString alphabet = QStringLiteral(u"ab\n \u1820\u1821");
    QString plain;
    for (int i = 0; i < 20000; ++i) plain += alphabet[int(random.bounded(int(alphabet.size())))];
    TextRope rope(plain);
    std::vector<std::pair<TextRope, QString>> versions;
    int views = 0;
    for (int step = 0; step < 3000; ++step) {
        const int at = int(random.bounded(int(plain.size()) + 1));
        const int removed = std::min(int(plain.size()) - at, int(random.bounded(step % 50 == 0 ? 5000 : 4)));
        QString inserted;
        for (int i = int(random.bounded(step % 97 == 0 ? 6000 : 3)); i > 0; --i) {
            inserted += alphabet[int(random.bounded(int(alphabet.size())))];
        }
        rope = rope.replaced(at, removed, inserted);
        plain.replace(at, removed, inserted);
        ASSERT_EQ(rope.size(), plain.size()) << step;
        if (step % 100 == 0) {
            versions.emplace_back(rope, plain);
            ASSERT_EQ(rope.toString(), plain) << step;
        }
        const int probe = int(random.bounded(int(plain.size()) + 1));
        const int length = int(random.bounded(300));
        ASSERT_EQ(rope.mid(probe, length), plain.mid(probe, length)) << step;
        ASSERT_EQ(rope.sliced(probe, std::min(length, int(plain.size()) - probe)), plain.mid(probe, length)) << step;
        // A view within one chunk shows that stretch; one across chunks is empty.
        const QStringView view = rope.viewWithin(probe, length);
        if (!view.isEmpty()) {
            ASSERT_EQ(view, plain.mid(probe, length)) << step;
        }
        views += view.isEmpty() ? 0 : 1;
        QString copy;
        ASSERT_EQ(rope.stretch(probe, std::min(length, int(plain.size()) - probe), copy), plain.mid(probe, length)) << step;
        ASSERT_EQ(rope.indexOf(u'\n', probe), plain.indexOf(u'\n', probe)) << step;
        ASSERT_EQ(rope.lastIndexOf(u'\n', probe), probe == 0 ? -1 : plain.lastIndexOf(u'\n', probe - 1)) << step;
        if (probe < plain.size()) {
            ASSERT_EQ(rope.at(probe), plain.at(probe)) << step;
        }
    }
    EXPECT_GT(views, 1000);
    // Every version is as it was made, and equal to an equal rope made otherwise.
    for (const auto& [version, text] : versions) {
        EXPECT_EQ(version.toString(), text);
        EXPECT_TRUE(version == TextRope(text));
        EXPECT_TRUE(version == text);
    }
    EXPECT_FALSE(rope == rope.replaced(5, 1, QStringLiteral("\u6587")));
    EXPECT_EQ(rope + TextRope(QStringLiteral("!")), plain + u'!');
}

TEST(TextRopeTest, TypingCopiesAChunkAndLeavesNoChunkPerKey) {
    const QString book(1'000'000, QChar(0x1820));
    TextRope text(book);
    const int chunksBefore = chunkCount(text);
    for (int key = 0; key < 5000; ++key) text = text.replaced(500'000 + key, 0, QString(QChar(0x1821)));
    // Typed letters gather into chunks of their own rather than one each.
    EXPECT_LT(chunkCount(text), chunksBefore + 20);
    EXPECT_EQ(text.mid(499'999, 3), QString(QChar(0x1820)) + QChar(0x1821) + QChar(0x1821));
    // A text made from a string and not edited gives that string back.
    EXPECT_EQ(TextRope(book).toString().constData(), book.constData());
}

TEST(TextRopeTest, VersionsAreReadFromOtherThreadsWhileNewOnesAreMade) {
    TextRope text(QString(200'000, QChar(u'a')));
    const TextRope snapshot = text;
    QString seenThere;
    QThread* reader = QThread::create([&] { seenThere = snapshot.toString(); });
    reader->start();
    for (int key = 0; key < 2000; ++key) text = text.replaced(key * 50, 1, QStringLiteral("b"));
    reader->wait();
    delete reader;
    EXPECT_EQ(seenThere, QString(200'000, QChar(u'a')));
    EXPECT_EQ(text.at(50), u'b');
}

}  // namespace

}  // namespace sarnel
