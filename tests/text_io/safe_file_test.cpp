#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "common/failing_file_system.h"
#include "text_io/file_names.h"
#include "text_io/file_reading.h"
#include "text_io/safe_file.h"

namespace {

const QByteArray kOld = "the old content of the file\n";
const QByteArray kNew = QByteArray("the new content, written in many small steps\n").repeated(3);

bool writeWhole(SafeFile& file, const QByteArray& bytes) {
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray contentOf(const QString& name) const { return readWholeFile(path(name), FileKinds::any); }
    QStringList entries() const { return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(SafeFileTest, WritesANewFileAndReplacesAnOldOne) {
    SafeFile created(path("new.txt"));
    ASSERT_TRUE(writeWhole(created, kNew));
    EXPECT_EQ(contentOf("new.txt"), kNew);

    put("old.txt", kOld);
    SafeFile replaced(path("old.txt"));
    ASSERT_TRUE(writeWhole(replaced, kNew));
    EXPECT_EQ(contentOf("old.txt"), kNew);
    EXPECT_EQ(entries(), QStringList({"new.txt", "old.txt"}));
}

// A save that fails at any step (opening, each write, the flush to disk, the
// close, the rename; the disk full or another error) leaves the old content
// and no stray file, and names the reason.
TEST_F(SafeFileTest, FailureAtEveryStepLeavesTheOldContent) {
    FailingFileSystem dryRun;
    dryRun.largestWrite = 16;
    {
        ScopedFileSystem scope(dryRun);
        put("doc.txt", kOld);
        SafeFile file(path("doc.txt"));
        ASSERT_TRUE(writeWhole(file, kNew));
    }
    ASSERT_GE(dryRun.calls.count("write"), 5) << dryRun.calls.join(' ').toStdString();
    ASSERT_TRUE(dryRun.calls.contains("fsync") && dryRun.calls.contains("rename"));

    for (const int error : {ENOSPC, EIO, EDQUOT}) {
        for (int step = 1; step <= int(dryRun.calls.size()); ++step) {
            const std::string where = dryRun.calls[step - 1].toStdString() + " #" + std::to_string(step);
            put("doc.txt", kOld);
            FailingFileSystem files;
            files.largestWrite = 16;
            files.failAt = step;
            files.error = error;
            ScopedFileSystem scope(files);
            SafeFile file(path("doc.txt"));
            EXPECT_FALSE(writeWhole(file, kNew)) << where;
            EXPECT_EQ(file.errorString(), QString::fromLocal8Bit(std::strerror(error))) << where;
            EXPECT_EQ(contentOf("doc.txt"), kOld) << where;
            EXPECT_EQ(entries(), QStringList({"doc.txt"})) << where;
        }
    }
}

// Files committed together are replaced whole or not at all, whichever of
// them cannot take its place.
TEST_F(SafeFileTest, FilesCommittedTogetherAreAllReplacedOrNone) {
    for (int failing = 0; failing <= 3; ++failing) {
        put("a.txt", kOld);
        put("c.txt", kOld);
        QFile::remove(path("b.txt"));
        FailingFileSystem files;
        {
            ScopedFileSystem scope(files);
            SafeFile a(path("a.txt")), b(path("b.txt")), c(path("c.txt"));
            for (SafeFile* file : {&a, &b, &c}) ASSERT_TRUE(file->open(QIODevice::WriteOnly) && file->write(kNew) == kNew.size());
            for (SafeFile* file : {&a, &b, &c}) ASSERT_TRUE(file->finish());
            // The renames come next: fail the one numbered `failing`, or none.
            files.failAt = failing == 0 ? 0 : int(files.calls.size()) + failing;
            std::vector<SafeFile*> all{&a, &b, &c};
            const SafeFile* failed = SafeFile::commitAll(all);
            EXPECT_EQ(failed, failing == 0 ? nullptr : all[std::size_t(failing - 1)]) << failing;
        }
        const bool replaced = failing == 0;
        EXPECT_EQ(contentOf("a.txt"), replaced ? kNew : kOld) << failing;
        EXPECT_EQ(QFile::exists(path("b.txt")), replaced) << failing;
        EXPECT_EQ(contentOf("c.txt"), replaced ? kNew : kOld) << failing;
        EXPECT_EQ(entries(), replaced ? QStringList({"a.txt", "b.txt", "c.txt"}) : QStringList({"a.txt", "c.txt"}))
            << failing;
    }
}

TEST_F(SafeFileTest, AFullDiskIsNamed) {
    FailingFileSystem files;
    files.failAt = 2;  // the first write
    files.error = ENOSPC;
    ScopedFileSystem scope(files);
    SafeFile file(path("new.txt"));
    EXPECT_FALSE(writeWhole(file, kNew));
    EXPECT_EQ(file.errorString(), "No space left on device");
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(SafeFileTest, NothingIsReplacedWithoutCommit) {
    put("doc.txt", kOld);
    {
        SafeFile file(path("doc.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kNew);
        ASSERT_TRUE(file.finish());
        EXPECT_EQ(contentOf("doc.txt"), kOld);
    }
    EXPECT_EQ(contentOf("doc.txt"), kOld);
    EXPECT_EQ(entries(), QStringList({"doc.txt"}));
}

TEST_F(SafeFileTest, KeepsALinkAndThePermissions) {
    put("target.txt", kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path("target.txt")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(path("target.txt"), path("link.txt")));
    SafeFile file(path("link.txt"));
    ASSERT_TRUE(writeWhole(file, kNew));
    EXPECT_EQ(QFileInfo(path("link.txt")).symLinkTarget(), path("target.txt"));
    EXPECT_EQ(contentOf("target.txt"), kNew);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("target.txt")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SafeFileTest, RefusesAFileItMayNotWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    put("locked.txt", kOld);
    ASSERT_EQ(::chmod(QFile::encodeName(path("locked.txt")).constData(), 0444), 0);
    SafeFile file(path("locked.txt"));
    EXPECT_FALSE(writeWhole(file, kNew));
    EXPECT_EQ(contentOf("locked.txt"), kOld);
}

// A FIFO or a device is never replaced by a regular file: it is written to,
// or refused.
TEST_F(SafeFileTest, WritesThroughOrRefusesWhatIsNotARegularFile) {
    const QByteArray fifo = QFile::encodeName(path("fifo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);

    SafeFile refused(path("fifo"));
    EXPECT_FALSE(writeWhole(refused, kNew));
    EXPECT_EQ(refused.errorString(), "Not a regular file");

    QByteArray received;
    std::thread reader([&] { received = readWholeFile(path("fifo"), FileKinds::any); });
    SafeFile through(path("fifo"), SafeFile::OtherTargets::writeThrough);
    EXPECT_TRUE(writeWhole(through, kNew));
    reader.join();
    EXPECT_EQ(received, kNew);
    struct stat info {};
    ASSERT_EQ(::stat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(entries(), QStringList({"fifo"}));

    SafeFile null(QStringLiteral("/dev/null"), SafeFile::OtherTargets::writeThrough);
    EXPECT_TRUE(writeWhole(null, kNew));
    SafeFile full(QStringLiteral("/dev/full"), SafeFile::OtherTargets::writeThrough);
    EXPECT_FALSE(writeWhole(full, kNew));
    EXPECT_EQ(full.errorString(), "No space left on device");
    SafeFile folder(m_dir.path(), SafeFile::OtherTargets::writeThrough);
    EXPECT_FALSE(writeWhole(folder, kNew));
}

TEST_F(SafeFileTest, WritesUnderANameThatIsNotUtf8) {
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/caf\xE9-\xFF.txt";
    SafeFile file(decodeFileName(name));
    ASSERT_TRUE(writeWhole(file, kNew));
    struct stat info {};
    EXPECT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_EQ(readWholeFile(decodeFileName(name), FileKinds::regularOnly), kNew);
    // Not under the name Qt's own decoding would give.
    EXPECT_FALSE(QFile::exists(QFile::decodeName(name)));
    ::unlink(name.constData());  // QTemporaryDir cannot name it
}
