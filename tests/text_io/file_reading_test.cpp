/*
 * Checks how whole files are read: which kinds of path each FileKinds value accepts, and which
 * reason a FileError carries. Every test starts with its own temporary folder holding one FIFO.
 * Refusals are compared as message text, which failureOf takes from the exception.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>
#include <thread>

#include "common/failing_file_system.h"
#include "text_io/file_error.h"
#include "text_io/file_reading.h"
#include "text_io/safe_file.h"

namespace sarnel {

namespace {

class FileReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_fifo = m_dir.filePath("fifo");
        ASSERT_EQ(::mkfifo(QFile::encodeName(m_fifo).constData(), 0600), 0);
    }

    // The reason the read fails with, or "no failure".
    static std::string failureOf(const QString& path, FileKinds kinds) {
        try {
            readWholeFile(path, kinds);
            return "no failure";
        } catch (const FileError& e) {
            return e.what();
        }
    }

    // Deletes the folder, and the FIFO in it, when the test ends.
    QTemporaryDir m_dir;
    QString m_fifo;
};

}  // namespace

// A FIFO with no writer would block the reader for ever: regular-only reads
// refuse it at once, as they refuse a folder or a device.
TEST_F(FileReadingTest, RegularOnlyRefusesWhatIsNotARegularFile) {
    for (const QString& path : {m_fifo, m_dir.path(), QStringLiteral("/dev/zero")}) {
        EXPECT_EQ(failureOf(path, FileKinds::regularOnly), "Not a regular file") << path.toStdString();
    }
    // Even the permissive kind fails on a folder, but with the system's own reason (EISDIR).
    EXPECT_EQ(failureOf(m_dir.path(), FileKinds::any), "Is a directory");
    EXPECT_TRUE(isRegularFileOrAbsent(m_dir.filePath("absent")));
    EXPECT_FALSE(isRegularFileOrAbsent(m_fifo));
    EXPECT_FALSE(isRegularFileOrAbsent(m_dir.path()));
}

// Opening one end of a FIFO blocks until the other end opens, so the writer needs its own thread.
// The 500,000 bytes exceed a pipe's usual 64 KiB, so one read cannot fetch them all.
TEST_F(FileReadingTest, AnyKindReadsAFifo) {
    const QByteArray text = QByteArray("line\n").repeated(100000);
    std::thread writer([&] {
        // Without writeThrough, SafeFile refuses a FIFO.
        SafeFile fifo(m_fifo, SafeFile::OtherTargets::writeThrough);
        fifo.open(QIODevice::WriteOnly);
        fifo.write(text);
        fifo.commit();
    });
    EXPECT_EQ(readWholeFile(m_fifo, FileKinds::any), text);
    writer.join();
}

TEST_F(FileReadingTest, FailuresCarryTheSystemsReason) {
    try {
        readWholeFile(m_dir.filePath("absent.txt"), FileKinds::regularOnly);
        ADD_FAILURE() << "an absent file was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.code(), ENOENT);
        EXPECT_STREQ(e.what(), "No such file or directory");
    }

    QFile file(m_dir.filePath("text.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("some text");
    file.close();
    FailingFileSystem files;
    files.failAt = 2;  // the first read
    ScopedFileSystem scope(files);
    // The error is left at its default, so the message expected here is that of EIO.
    EXPECT_EQ(failureOf(file.fileName(), FileKinds::regularOnly), "Input/output error");
}

}  // namespace sarnel
