#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "common/failing_file_system.h"
#include "text_io/file_names.h"
#include "text_io/file_reading.h"
#include "text_io/recovery_folder.h"
#include "text_io/safe_file.h"
#include "text_io/temporary_files.h"

namespace sarnel {

namespace {

const QByteArray kOld = "the old content of the file\n";
// 45 bytes three times is 135, so with at most 16 bytes a step the save needs nine writes or more,
// each a place to fail.
const QByteArray kNew = QByteArray("the new content, written in many small steps\n").repeated(3);

// Stops at the first step that fails, so a short write is never committed and errorString still
// tells of that step.
bool writeWhole(SafeFile& file, const QByteArray& bytes) {
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

struct stat statOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info;
}

class SafeFileTest : public ::testing::Test {
protected:
    // Backups of files rewritten in place go to a recovery folder of the test's own.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid() && m_data.isValid());
        m_previousData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    }
    void TearDown() override {
        if (m_previousData.isEmpty()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", m_previousData);
        }
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray contentOf(const QString& name) const { return readWholeFile(path(name), FileKinds::any); }
    static QStringList entriesOf(const QString& folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    QStringList entries() const { return entriesOf(m_dir.path()); }
    static QString backupFolder() { return recoveryFolder() + QStringLiteral("/backups"); }
    static QStringList backups() { return entriesOf(backupFolder()); }

    QTemporaryDir m_dir;
    QTemporaryDir m_data;
    QByteArray m_previousData;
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
            EXPECT_EQ(file.error(), error) << where;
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
    // There was no old file, so not even an empty target may remain.
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(SafeFileTest, NothingIsReplacedWithoutCommit) {
    put("doc.txt", kOld);
    {
        SafeFile file(path("doc.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kNew);
        // finish() succeeds and yet the target keeps its old content; only commit() puts the new
        // one in place. Leaving the block without it must also remove any temporary file.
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
    // Renaming over link.txt itself would turn the link into a regular file and leave target.txt
    // old, so the save has to follow the link. A replacement file also starts with its own mode,
    // so 0640 must be carried over.
    SafeFile file(path("link.txt"));
    ASSERT_TRUE(writeWhole(file, kNew));
    EXPECT_EQ(QFileInfo(path("link.txt")).symLinkTarget(), path("target.txt"));
    EXPECT_EQ(contentOf("target.txt"), kNew);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("target.txt")).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(SafeFileTest, RefusesAFileItMayNotWrite) {
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    put("locked.txt", kOld);
    // The folder stays writable, so a rename over the file would succeed; the refusal has to come
    // from the file's own permissions.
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

    // No reader exists yet, so opening the FIFO for writing would wait for ever; the default
    // policy must refuse before that.
    SafeFile refused(path("fifo"));
    EXPECT_FALSE(writeWhole(refused, kNew));
    EXPECT_EQ(refused.errorString(), "Not a regular file");

    QByteArray received;
    // The reader must run beside the save, since each end waits for the other. received is looked
    // at only after join().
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
    // On Linux each write to /dev/full fails with ENOSPC, which shows that errors are also
    // reported when writing through.
    SafeFile full(QStringLiteral("/dev/full"), SafeFile::OtherTargets::writeThrough);
    EXPECT_FALSE(writeWhole(full, kNew));
    EXPECT_EQ(full.errorString(), "No space left on device");
    // Writing through does not extend to folders, which cannot be opened for writing.
    SafeFile folder(m_dir.path(), SafeFile::OtherTargets::writeThrough);
    EXPECT_FALSE(writeWhole(folder, kNew));
}

TEST_F(SafeFileTest, WritesUnderANameThatIsNotUtf8) {
    // Built from bytes, because neither E9 before a hyphen nor FF is valid UTF-8. The stat call
    // below uses the same bytes, so it checks the name on disk without Qt's decoding.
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

// A file with a second name is rewritten in place, so both names keep
// showing the same content; the backup made meanwhile is gone afterwards.
TEST_F(SafeFileTest, KeepsHardLinks) {
    put("doc.txt", kOld);
    ASSERT_EQ(::link(QFile::encodeName(path("doc.txt")).constData(), QFile::encodeName(path("other.txt")).constData()), 0);
    const ino_t inode = statOf(path("doc.txt")).st_ino;
    SafeFile file(path("doc.txt"));
    ASSERT_TRUE(writeWhole(file, kNew));
    EXPECT_TRUE(file.writesInPlace());
    EXPECT_EQ(contentOf("doc.txt"), kNew);
    EXPECT_EQ(contentOf("other.txt"), kNew);
    EXPECT_EQ(statOf(path("doc.txt")).st_ino, inode);
    EXPECT_EQ(statOf(path("doc.txt")).st_nlink, 2u);
    EXPECT_TRUE(backups().isEmpty()) << backups().join(' ').toStdString();

    // Shorter content leaves nothing of the longer one behind.
    SafeFile shorter(path("other.txt"));
    ASSERT_TRUE(writeWhole(shorter, "short\n"));
    EXPECT_EQ(contentOf("doc.txt"), "short\n");
}

// Where the folder takes no new file (read-only) but the file is writable,
// the file is rewritten in place instead of the save failing.
TEST_F(SafeFileTest, RewritesInPlaceWhenTheFolderTakesNoNewFile) {
    put("doc.txt", kOld);
    FailingFileSystem files;
    files.failing = "open";
    files.failAt = 1;  // creating the new file beside it
    files.error = EACCES;
    ScopedFileSystem scope(files);
    SafeFile file(path("doc.txt"));
    ASSERT_TRUE(writeWhole(file, kNew));
    EXPECT_TRUE(file.writesInPlace());
    EXPECT_EQ(contentOf("doc.txt"), kNew);
    EXPECT_EQ(entries(), QStringList({"doc.txt"}));
    EXPECT_TRUE(backups().isEmpty());
}

// A file rewritten in place gets its old content back when any step fails,
// and neither the backup nor any other file stays behind. (Only a failed close
// of the old content once copied does no harm, and the save goes on.)
TEST_F(SafeFileTest, RewriteInPlaceFailingAtEveryStepLeavesTheOldContent) {
    const auto linked = [&] {
        QFile::remove(path("other.txt"));
        put("doc.txt", kOld);
        ASSERT_EQ(::link(QFile::encodeName(path("doc.txt")).constData(), QFile::encodeName(path("other.txt")).constData()), 0);
    };
    FailingFileSystem dryRun;
    dryRun.largestWrite = 16;
    {
        linked();
        ScopedFileSystem scope(dryRun);
        SafeFile file(path("doc.txt"));
        ASSERT_TRUE(writeWhole(file, kNew));
    }
    ASSERT_TRUE(dryRun.calls.contains("ftruncate") && dryRun.calls.contains("fsync")) << dryRun.calls.join(' ').toStdString();

    for (const int error : {ENOSPC, EIO}) {
        for (int step = 1; step <= int(dryRun.calls.size()); ++step) {
            const std::string where = dryRun.calls[step - 1].toStdString() + " #" + std::to_string(step);
            linked();
            FailingFileSystem files;
            files.largestWrite = 16;
            files.failAt = step;
            files.error = error;
            ScopedFileSystem scope(files);
            SafeFile file(path("doc.txt"));
            const bool saved = writeWhole(file, kNew);
            if (saved) {
                EXPECT_EQ(dryRun.calls[step - 1], "close") << where;
            } else {
                EXPECT_TRUE(file.errorString().contains(QString::fromLocal8Bit(std::strerror(error)))) << where;
                EXPECT_EQ(file.error(), error) << where;
                EXPECT_TRUE(file.keptCopy().isEmpty()) << where;
            }
            EXPECT_EQ(contentOf("doc.txt"), saved ? kNew : kOld) << where;
            EXPECT_EQ(contentOf("other.txt"), saved ? kNew : kOld) << where;
            EXPECT_EQ(entries(), QStringList({"doc.txt", "other.txt"})) << where;
            EXPECT_TRUE(backups().isEmpty()) << where;
        }
    }
}

// Owner, group and permissions stay as they were. Giving a file to another
// user takes the superuser; so does taking it from one.
TEST_F(SafeFileTest, KeepsOwnerGroupAndPermissions) {
    const passwd* nobody = ::getpwnam("nobody");
    const group* users = ::getgrnam("users");
    if (::geteuid() != 0 || !nobody || !users) GTEST_SKIP() << "needs the superuser, user nobody and group users";
    put("doc.txt", kOld);
    const QByteArray name = QFile::encodeName(path("doc.txt"));
    ASSERT_EQ(::chown(name.constData(), nobody->pw_uid, users->gr_gid), 0);
    ASSERT_EQ(::chmod(name.constData(), 0660), 0);
    {
        SafeFile file(path("doc.txt"));
        ASSERT_TRUE(writeWhole(file, kNew));
        EXPECT_FALSE(file.writesInPlace());
    }
    struct stat info = statOf(path("doc.txt"));
    EXPECT_EQ(info.st_uid, nobody->pw_uid);
    EXPECT_EQ(info.st_gid, users->gr_gid);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    EXPECT_EQ(contentOf("doc.txt"), kNew);

    // When the new file cannot be given the owner (a user saving another's
    // file), the file is rewritten in place and keeps both.
    FailingFileSystem files;
    files.failing = "fchown";
    files.failAt = 1;
    files.error = EPERM;
    ScopedFileSystem scope(files);
    SafeFile file(path("doc.txt"));
    ASSERT_TRUE(writeWhole(file, kOld));
    EXPECT_TRUE(file.writesInPlace());
    info = statOf(path("doc.txt"));
    EXPECT_EQ(info.st_uid, nobody->pw_uid);
    EXPECT_EQ(info.st_gid, users->gr_gid);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    EXPECT_EQ(contentOf("doc.txt"), kOld);
    EXPECT_EQ(entries(), QStringList({"doc.txt"}));
}

// A link whose file does not exist yet stays a link: the file it names is
// created. Links that go round in a loop are refused.
TEST_F(SafeFileTest, WritesThroughADanglingLink) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("notes"));
    ASSERT_EQ(::symlink("notes/missing.txt", QFile::encodeName(path("link.txt")).constData()), 0);
    ASSERT_EQ(::symlink("link.txt", QFile::encodeName(path("link-to-link.txt")).constData()), 0);
    SafeFile file(path("link-to-link.txt"));
    ASSERT_TRUE(writeWhole(file, kNew));
    EXPECT_TRUE(QFileInfo(path("link-to-link.txt")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(readWholeFile(path("notes/missing.txt"), FileKinds::regularOnly), kNew);
    EXPECT_EQ(entriesOf(path("notes")), QStringList({"missing.txt"}));

    ASSERT_EQ(::symlink("loop-b", QFile::encodeName(path("loop-a")).constData()), 0);
    ASSERT_EQ(::symlink("loop-a", QFile::encodeName(path("loop-b")).constData()), 0);
    SafeFile loop(path("loop-a"));
    EXPECT_FALSE(writeWhole(loop, kNew));
    EXPECT_EQ(loop.errorString(), QString::fromLocal8Bit(std::strerror(ELOOP)));
}

namespace {

// Runs `save` in a child process that ends at once afterwards, as a killed
// one would, without committing or cleaning up.
void inKilledProcess(const std::function<void()>& save) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        save();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

}  // namespace

// A save killed while it writes leaves its hidden file behind; the next save
// of that file removes it, and removing all in a folder (as the editor does
// at its start) takes the others'. Temporaries of saves that may still be
// going on stay.
TEST_F(SafeFileTest, RemovesTemporariesThatKilledSavesLeft) {
    put("doc.txt", kOld);
    put("other.txt", kOld);
    for (const char* name : {"doc.txt", "other.txt"}) {
        inKilledProcess([&] {
            SafeFile file(path(name));
            if (file.open(QIODevice::WriteOnly) && file.write(kNew) == kNew.size()) file.finish();
            ::_exit(0);
        });
    }
    ASSERT_EQ(entries().size(), 4) << entries().join(' ').toStdString();
    const QStringList leftBehind = entries().filter(".doc.txt.sarnel-");
    ASSERT_EQ(leftBehind.size(), 1);
    // Not ours to remove: a live process's (this one, the first one), one held open and locked, someone else's file.
    const QString ownPid = QString::number(::getpid());
    const QStringList kept = {".doc.txt.sarnel-" + ownPid + "-abcdef", ".doc.txt.sarnel-1-abcdef",
                              ".doc.txt.swp", "doc.txt.sarnel-99999999-abcdef"};
    for (const QString& name : kept) put(name, kNew);
    put(".doc.txt.sarnel-2147483646-lockme", kNew);
    const int held = ::open(QFile::encodeName(path(".doc.txt.sarnel-2147483646-lockme")).constData(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    SafeFile file(path("doc.txt"));
    ASSERT_TRUE(writeWhole(file, kNew));
    EXPECT_FALSE(entries().contains(leftBehind[0]));
    EXPECT_EQ(entries().filter(".other.txt.sarnel-").size(), 1);
    for (const QString& name : kept) EXPECT_TRUE(entries().contains(name)) << name.toStdString();
    EXPECT_TRUE(entries().contains(".doc.txt.sarnel-2147483646-lockme"));

    EXPECT_EQ(removeStaleTemporaries(QFile::encodeName(m_dir.path())), 1);
    EXPECT_TRUE(entries().filter(".other.txt.sarnel-").isEmpty());
    ::close(held);
    EXPECT_EQ(removeStaleTemporaries(QFile::encodeName(m_dir.path())), 1);
    for (const QString& name : kept) EXPECT_TRUE(entries().contains(name)) << name.toStdString();
}

// A rewrite in place that is killed half-way leaves the old content in the
// recovery folder's backups.
TEST_F(SafeFileTest, AKilledRewriteInPlaceLeavesTheBackup) {
    put("doc.txt", kOld);
    ASSERT_EQ(::link(QFile::encodeName(path("doc.txt")).constData(), QFile::encodeName(path("other.txt")).constData()), 0);
    inKilledProcess([&] {
        SafeFile file(path("doc.txt"));
        if (file.open(QIODevice::WriteOnly) && file.write(QByteArray(1 << 17, 'x')) > 0) ::_exit(0);
    });
    EXPECT_NE(contentOf("doc.txt"), kOld);
    const QStringList kept = backups();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith("doc.txt.")) << kept[0].toStdString();
    EXPECT_EQ(readWholeFile(backupFolder() + '/' + kept[0], FileKinds::regularOnly), kOld);
}

}  // namespace sarnel
