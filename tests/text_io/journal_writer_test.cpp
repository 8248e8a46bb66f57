#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QDateTime>
#include <QTest>
#include <sys/stat.h>

#include <thread>

#include "common/failing_file_system.h"
#include "text_io/file_reading.h"
#include "text_io/journal_writer.h"
#include "text_io/leftover_journal.h"

namespace sarnel {

namespace {

using namespace std::chrono_literals;

const JournalHeader kHeader{QStringLiteral("/home/u/notes.txt"), QStringLiteral("UTF-8"), FileStamp{}};

class JournalWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString folder() const { return m_dir.filePath("recovery"); }
    QString journal() const { return folder() + "/a" + LeftoverJournal::suffix; }

    // The text the journal on disk gives back; nothing when there is none.
    std::optional<QString> onDisk() const {
        if (!QFile::exists(journal())) return std::nullopt;
        const std::optional<RecoveredText> read = RecoveryJournal::read(readWholeFile(journal(), FileKinds::any));
        return read ? std::optional(read->text) : std::nullopt;
    }

    QTemporaryDir m_dir;
    FileSystem m_files;
};

}  // namespace

TEST_F(JournalWriterTest, WritesTheStartAndTheEditsInOrder) {
    JournalWriter writer(journal(), 10ms, m_files);
    EXPECT_TRUE(writer.needsStart());
    writer.append({0, 0, "dropped: nothing started"});
    writer.start(kHeader, "abc");
    EXPECT_FALSE(writer.needsStart());
    writer.append({3, 0, "d"});
    writer.append({0, 1, "A"});
    writer.flush();
    EXPECT_EQ(onDisk(), "Abcd");
    writer.append({4, 0, "!"});
    writer.flush();
    EXPECT_EQ(onDisk(), "Abcd!");
    EXPECT_EQ(writer.lastError(), "");

    // Only its owner may read it, in a folder only its owner may enter.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(journal()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// The caret goes after the edits given before it, the last one given counts,
// and one given before any start is dropped as an edit would be.
TEST_F(JournalWriterTest, WritesTheLastCaretAfterTheEdits) {
    JournalWriter writer(journal(), 10ms, m_files);
    writer.setCaret({9, 9});
    writer.start(kHeader, "abc");
    writer.append({3, 0, "d"});
    writer.setCaret({4, 4});
    writer.setCaret({1, 4});
    writer.flush();
    std::optional<RecoveredText> read = RecoveryJournal::read(readWholeFile(journal(), FileKinds::any));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, "abcd");
    EXPECT_EQ(read->caret, (JournalCaret{1, 4}));

    // A caret moved alone is written too.
    writer.setCaret({0, 0});
    writer.flush();
    read = RecoveryJournal::read(readWholeFile(journal(), FileKinds::any));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->caret, (JournalCaret{0, 0}));
    EXPECT_TRUE(read->complete);
}

// A start can leave the making of the whole text to the writing thread, so
// that the caller hands over a book's text without putting it together.
TEST_F(JournalWriterTest, MakesTheTextOfAStartOnItsOwnThread) {
    JournalWriter writer(journal(), 10ms, m_files);
    std::thread::id madeOn;
    writer.start(kHeader, [&madeOn] {
        madeOn = std::this_thread::get_id();
        return QStringLiteral("made later");
    });
    writer.append({0, 4, "put"});
    writer.flush();
    EXPECT_EQ(onDisk(), "put later");
    EXPECT_NE(madeOn, std::thread::id());
    EXPECT_NE(madeOn, std::this_thread::get_id());
}

// Nothing needs a flush to reach the disk: the writer does it by itself.
TEST_F(JournalWriterTest, WritesWithoutBeingAsked) {
    JournalWriter writer(journal(), 10ms, m_files);
    writer.start(kHeader, "abc");
    writer.append({3, 0, "d"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return onDisk() == std::optional<QString>("abcd"); }, 10000));
}

TEST_F(JournalWriterTest, StartingAgainReplacesTheJournalAndRemoveDeletesIt) {
    JournalWriter writer(journal(), 10ms, m_files);
    writer.start(kHeader, "abc");
    writer.append({3, 0, "d"});
    writer.start(kHeader, "xyz");  // the edit pending before is dropped
    writer.flush();
    EXPECT_EQ(onDisk(), "xyz");
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.journal"});

    writer.remove();
    EXPECT_TRUE(writer.needsStart());
    writer.append({0, 0, "dropped"});
    writer.flush();
    EXPECT_FALSE(QFile::exists(journal()));
    writer.start(kHeader, "again");
    writer.flush();
    EXPECT_EQ(onDisk(), "again");
}

// The journal is left behind only by a writer that is gone.
TEST_F(JournalWriterTest, AJournalBeingWrittenIsNoLeftover) {
    {
        JournalWriter writer(journal(), 10ms, m_files);
        writer.start(kHeader, "abc");
        writer.flush();
        EXPECT_TRUE(LeftoverJournal::find(folder()).empty());
        writer.append({3, 0, "d"});
    }  // what was pending is written as it goes
    std::vector<LeftoverJournal> found = LeftoverJournal::find(folder());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path(), journal());
    ASSERT_TRUE(found[0].read());
    EXPECT_EQ(found[0].read()->text, "abcd");
    EXPECT_EQ(found[0].read()->header, kHeader);
    // Held while it is offered: another program does not find it meanwhile.
    EXPECT_TRUE(LeftoverJournal::find(folder()).empty());
    found[0].remove();
    EXPECT_FALSE(QFile::exists(journal()));
}

TEST_F(JournalWriterTest, LeftoversComeNewestFirstAndANewJournalCutShortGoes) {
    for (const char* name : {"old", "new"}) {
        JournalWriter writer(folder() + "/" + name + LeftoverJournal::suffix, 10ms, m_files);
        writer.start(kHeader, name);
        writer.flush();
    }
    // Written an hour apart, as by two runs.
    QFile old(folder() + "/old" + LeftoverJournal::suffix);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    old.close();
    QFile stale(folder() + "/old" + LeftoverJournal::suffix + LeftoverJournal::newSuffix);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    const std::vector<LeftoverJournal> found = LeftoverJournal::find(folder());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].read()->text, "new");
    EXPECT_EQ(found[1].read()->text, "old");
    EXPECT_FALSE(stale.exists());
}

// A write that fails at any step (a full disk) never crashes; the journal
// keeps what was whole, drops later edits, which would not fit what it
// holds, and the next start writes a whole journal again.
TEST_F(JournalWriterTest, AFailedWriteDropsLaterEditsUntilTheNextStart) {
    FailingFileSystem dryRun;
    {
        JournalWriter writer(journal(), 10ms, dryRun);
        writer.start(kHeader, "abc");
        writer.flush();
        writer.append({3, 0, "d"});
        writer.flush();
    }
    const int calls = int(dryRun.calls.size());
    ASSERT_GE(calls, 6);
    for (int step = 1; step <= calls; ++step) {
        QDir(folder()).removeRecursively();
        FailingFileSystem files;
        files.failAt = step;
        files.error = ENOSPC;
        JournalWriter writer(journal(), 10ms, files);
        writer.start(kHeader, "abc");
        writer.flush();
        writer.append({3, 0, "d"});
        writer.flush();
        const std::string where = dryRun.calls[step - 1].toStdString() + " #" + std::to_string(step);
        const std::optional<QString> kept = onDisk();
        if (!writer.needsStart()) {
            // A failed step that loses nothing (making the folder's new name durable).
            EXPECT_EQ(kept, "abcd") << where;
            continue;
        }
        EXPECT_EQ(writer.lastError(), QString::fromLocal8Bit(std::strerror(ENOSPC))) << where;
        // The edit whose flush to disk failed may be there or not.
        EXPECT_TRUE(!kept || *kept == "abc" || *kept == "abcd") << where;
        writer.append({3, 0, "e"});
        writer.flush();
        EXPECT_EQ(onDisk(), kept) << where;
        writer.start(kHeader, "xyz");
        writer.flush();
        EXPECT_EQ(onDisk(), "xyz") << where;
        EXPECT_FALSE(writer.needsStart()) << where;
    }
}

}  // namespace sarnel
