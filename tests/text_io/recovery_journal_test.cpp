#include <gtest/gtest.h>

#include <QtEndian>
#include <set>
#include <zlib.h>

#include "text_io/recovery_journal.h"

namespace sarnel {

namespace {

const JournalHeader kHeader{QStringLiteral("/home/u/\u1828\u1821\u1837.txt"), QStringLiteral("UTF-16 LE"),
                            FileStamp{true, 2049, 123456, 789, 1700000000123456789}};
// Mongolian, an emoji and a lone surrogate, which a file read as UTF-16 may hold.
const QString kText =
    QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F \U0001F600 ") + QChar(0xD800) + QStringLiteral(" end");

// A journal of the text above, then three edit records; and the text after
// each record.
struct Sample {
    QByteArray bytes;
    std::vector<qsizetype> recordEnds;  // where the start record and each edit record end
    std::vector<QString> texts;         // the text once each of them is applied
};

Sample sample() {
    Sample s;
    s.bytes = RecoveryJournal::start(kHeader, kText);
    s.recordEnds.push_back(s.bytes.size());
    s.texts.push_back(kText);
    const std::vector<std::vector<JournalEdit>> records = {
        {{0, 0, QStringLiteral("A")}, {1, 0, QStringLiteral("B")}},
        {{2, 3, QString()}},
        {{13, 1, QStringLiteral(u"\u1820\u180B")}, {0, 2, QStringLiteral("x")}},  // the last letter, the first two
    };
    for (const std::vector<JournalEdit>& edits : records) {
        QString text = s.texts.back();
        for (const JournalEdit& edit : edits) text.replace(edit.offset, edit.removed, edit.inserted);
        s.bytes += RecoveryJournal::edits(edits);
        s.recordEnds.push_back(s.bytes.size());
        s.texts.push_back(text);
    }
    return s;
}

// A record with a good frame around `payload`, as only a program that writes
// wrong edits could make.
QByteArray framed(const QByteArray& payload) {
    QByteArray frame(8, '\0');
    qToLittleEndian(quint32(payload.size()), frame.data());
    qToLittleEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(payload.constData()), uInt(payload.size()))),
                    frame.data() + 4);
    return frame + payload;
}

}  // namespace

TEST(RecoveryJournal, GivesBackTheHeaderAndTheTextAfterEveryEdit) {
    const Sample s = sample();
    const std::optional<RecoveredText> read = RecoveryJournal::read(s.bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->header, kHeader);
    EXPECT_EQ(read->text, s.texts.back());
    EXPECT_TRUE(read->complete);

    const JournalHeader untitled{std::nullopt, QStringLiteral("UTF-8"), FileStamp{}};
    const std::optional<RecoveredText> empty = RecoveryJournal::read(RecoveryJournal::start(untitled, QString()));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->header, untitled);
    EXPECT_EQ(empty->text, "");
}

// The caret comes back as the last caret record left it; a journal written
// before journals kept the caret reads as before, without one.
TEST(RecoveryJournal, GivesBackTheLastCaretAndReadsJournalsWithoutOne) {
    const Sample old = sample();
    const std::optional<RecoveredText> withoutCaret = RecoveryJournal::read(old.bytes);
    ASSERT_TRUE(withoutCaret);
    EXPECT_EQ(withoutCaret->text, old.texts.back());
    EXPECT_EQ(withoutCaret->caret, std::nullopt);
    EXPECT_TRUE(withoutCaret->complete);

    const QByteArray start = RecoveryJournal::start(kHeader, QStringLiteral("abcdef"));
    const QByteArray first = RecoveryJournal::caret({2, 2});
    const QByteArray edit = RecoveryJournal::edits({{6, 0, QStringLiteral("!")}});
    const QByteArray last = RecoveryJournal::caret({7, 3});  // a selection, its caret at the end
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<JournalCaret> caret;
        QString text;
        bool complete;
    };
    const Case cases[] = {
        {"carets and edits", start + first + edit + last, JournalCaret{7, 3}, "abcdef!", true},
        {"an edit after the caret", start + first + edit, JournalCaret{2, 2}, "abcdef!", true},
        {"the last caret cut short", start + first + edit + last.chopped(1), JournalCaret{2, 2}, "abcdef!", false},
        {"a caret that does not read", start + first + framed(QByteArray("C\x01", 2)) + edit, JournalCaret{2, 2},
         "abcdef", false},
    };
    for (const Case& c : cases) {
        const std::optional<RecoveredText> read = RecoveryJournal::read(c.bytes);
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->caret, c.caret) << c.name;
        EXPECT_EQ(read->text, c.text) << c.name;
        EXPECT_EQ(read->complete, c.complete) << c.name;
    }
}

// A power cut may end the journal anywhere: what its whole records hold
// comes back, and a journal without a whole start record gives nothing.
TEST(RecoveryJournal, AJournalCutShortAnywhereGivesTheTextOfItsWholeRecords) {
    const Sample s = sample();
    for (qsizetype length = 0; length <= s.bytes.size(); ++length) {
        const std::optional<RecoveredText> read = RecoveryJournal::read(s.bytes.first(length));
        if (length < s.recordEnds.front()) {
            EXPECT_FALSE(read) << length;
            continue;
        }
        ASSERT_TRUE(read) << length;
        std::size_t whole = 0;
        while (whole + 1 < s.recordEnds.size() && s.recordEnds[whole + 1] <= length) ++whole;
        EXPECT_EQ(read->text, s.texts[whole]) << length;
        EXPECT_EQ(read->complete, s.recordEnds[whole] == length) << length;
    }
}

// A byte damaged anywhere never gives a text that was not there: the text of
// the records before the damage, or nothing when it hit the start record.
TEST(RecoveryJournal, ADamagedByteGivesTheTextBeforeIt) {
    const Sample s = sample();
    for (qsizetype at = 0; at < s.bytes.size(); ++at) {
        for (const char flip : {'\x01', '\x80', '\xFF'}) {
            QByteArray damaged = s.bytes;
            damaged[at] = char(damaged[at] ^ flip);
            const std::optional<RecoveredText> read = RecoveryJournal::read(damaged);
            std::size_t before = 0;  // the records that end before the damaged byte
            while (before < s.recordEnds.size() && s.recordEnds[before] <= at) ++before;
            if (before == 0) {
                EXPECT_FALSE(read) << at;
                continue;
            }
            ASSERT_TRUE(read) << at;
            EXPECT_EQ(read->text, s.texts[before - 1]) << at;
            EXPECT_FALSE(read->complete) << at;
        }
    }
}

// Edits that do not fit the text (a program's mistake, not a torn write)
// end the recovery there instead of making up a text.
TEST(RecoveryJournal, AnEditThatDoesNotFitEndsTheRecoveryBeforeItsRecord) {
    const QString text = QStringLiteral("abcdef");
    const QByteArray start = RecoveryJournal::start(kHeader, text);
    const QByteArray good = RecoveryJournal::edits({{6, 0, QStringLiteral("!")}});
    const std::vector<JournalEdit> wrongs[] = {
        {{8, 0, QStringLiteral("x")}},                                 // beyond the end
        {{-1, 0, QStringLiteral("x")}},                                // before the start
        {{2, 6, QString()}},                                           // removes past the end
        {{0, -2, QString()}},                                          // a negative length
        {{0, 1, QString()}, {0, 0, QStringLiteral("y")}, {7, 1, {}}},  // the last of a record
    };
    for (const std::vector<JournalEdit>& wrong : wrongs) {
        const std::optional<RecoveredText> read =
            RecoveryJournal::read(start + good + RecoveryJournal::edits(wrong) + good);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text, "abcdef!");
        EXPECT_FALSE(read->complete);
    }
    // Nor does a record of another kind, or one whose edits do not read.
    for (const QByteArray& payload : {QByteArray("Z"), QByteArray("E\x05\0\0\0", 5), QByteArray("S")}) {
        const std::optional<RecoveredText> read = RecoveryJournal::read(start + good + framed(payload));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->text, "abcdef!");
        EXPECT_FALSE(read->complete);
    }
    EXPECT_FALSE(RecoveryJournal::read("something else entirely"));
    EXPECT_FALSE(RecoveryJournal::read(QByteArray()));
}

}  // namespace sarnel
