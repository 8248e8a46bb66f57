/*
 * Runs the saving, opening and reading of text files against real files in a scratch folder, with
 * the dialogs answered by the test. A save with an ordinary path writes in place, while one with
 * no path or a temporary path ends in the save dialog, whose fake writes the bytes itself to the
 * path the test chose. Disk errors are either real, such as a missing folder, or injected by a
 * substitute file system that is in force for a single save. Results are checked three ways: the
 * returned value, the bytes on disk and the captured log, whose lines are one static list.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <QScopeGuard>

#include "app/services/file_service.h"
#include "common/failing_file_system.h"
#include "file_test_support.h"

namespace sarnel {

namespace {

// googletest builds a new fixture for each test, so the dialog answers start unset and the log
// starts empty.
class FileServiceTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. The folder also counts as invalid
    // when its path is a temporary one, because every save in it would then turn to the dialog
    // instead of writing in place.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    WorkFolder m_dir;
    FakeFileDialogService m_dialogs;
    // Takes the fake dialogs when it is constructed, so `m_dialogs` has to stay declared above it.
    FileService m_files{m_dialogs};
    // Declared last, so it is destroyed first and the earlier message handler is back before the
    // other members go.
    FilesLogCapture m_log;
};

// The Mongolian letters take three bytes each in UTF-8 and the é takes two, so a wrong encoding
// changes the bytes on disk.
const QString mongolianText = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F \u00E9\n");

}  // namespace

TEST(FileServicePaths, TemporaryFoldersAreRecognisedCaseSensitively) {
    // The rows work in contrasts: `/tmp/` counts but `TMP` does not, `Inbox` counts but `inbox`
    // does not, `cache` counts but `.cache` does not, and `tmp/` without a leading slash is not
    // temporary.
    const std::pair<const char*, bool> cases[] = {
        {"/tmp/notes.txt", true},
        {"/var/mobile/Containers/Data/Inbox/notes.txt", true},
        {"/home/u/.cache/x/notes.txt", false},
        {"/data/user/0/app/cache/notes.txt", true},
        {"/home/u/inbox/notes.txt", false},
        {"/home/u/TMP/notes.txt", false},
        {"tmp/notes.txt", false},
        {"/home/u/notes.txt", false},
    };
    for (const auto& [path, temporary] : cases) EXPECT_EQ(FileService::isTemporaryPath(path), temporary) << path;
}

TEST_F(FileServiceTest, SaveWritesInPlaceAsUtf8WithoutByteOrderMark) {
    // The old content is longer than the new, so a write that failed to cut the file would leave a
    // tail behind and break the byte comparison below.
    const QString path = m_dir.write("notes.txt", "old contents that are longer than the new ones");
    const SaveResult result = m_files.save(mongolianText, path);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.filePath, path);
    EXPECT_EQ(WorkFolder::read(path), mongolianText.toUtf8());
    EXPECT_FALSE(m_dialogs.saveRequest);
    EXPECT_TRUE(m_log.contains("NativeFileIO: 正在写入文件 " + path));
    EXPECT_TRUE(m_log.contains("NativeFileIO: 写入完成 " + path));
}

// A write in place that fails says why, in the system's words and the
// person's, and opens no save dialog (before, the dialog came up without a
// reason); the file keeps its old content.
TEST_F(FileServiceTest, FailedDirectWriteSaysWhyAndOpensNoDialog) {
    // A folder that bears the file's name makes the second case fail for real, with no injected
    // error.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.txt"));
    const QString full = m_dir.write("full.txt", "old");
    struct Case {
        QString path;
        int failAt;  // the file call that fails with `error`; 0 for none
        int error;
        QString words;
    };
    // Rows with `failAt` 0 get their error from the real disk. In the others the numbered call
    // fails: with 2 the first call goes through and the write after it fails, with 1 nothing
    // succeeds at all.
    const Case cases[] = {
        {m_dir.filePath("missing/notes.txt"), 0, ENOENT, "文件所在的文件夹已不存在"},
        {m_dir.filePath("folder.txt"), 0, EISDIR, "这个名称已被一个文件夹占用"},
        {full, 2, ENOSPC, "磁盘空间不足"},  // the first write of the new content
        {full, 2, EDQUOT, "已用完磁盘配额"},
        {full, 1, EROFS, "该位置只能读取，不能写入"},
    };
    for (const Case& c : cases) {
        FailingFileSystem files;
        files.failAt = c.failAt;
        files.error = c.error;
        // Cleared for each case, so that a dialog opened in one case is not counted against the
        // next.
        m_dialogs.saveRequest.reset();
        SaveResult result;
        {
            // The substitute is in force only inside this block; `files` and `result` are declared
            // outside it because the one must outlive the scope and the other is examined after
            // it.
            ScopedFileSystem scope(files);
            result = m_files.save("abc", c.path);
        }
        const std::string where = c.path.toStdString() + " " + std::to_string(c.error);
        EXPECT_FALSE(result.success) << where;
        EXPECT_FALSE(m_dialogs.saveRequest) << where;
        ASSERT_TRUE(result.failure) << where;
        EXPECT_EQ(result.failure->path, c.path) << where;
        EXPECT_EQ(result.failure->code, c.error) << where;
        EXPECT_EQ(result.failure->reasonInWords(), c.words) << where;
        EXPECT_TRUE(result.failure->message().contains(c.path)) << where;
        EXPECT_TRUE(m_log.hasLineStartingWith("NativeFileIO.writeFile 错误 (Path: " + c.path + "): ")) << where;
    }
    // One check after the loop is enough: three cases aim at this file and none of them may change
    // it.
    EXPECT_EQ(WorkFolder::read(full), "old");
}

// The system's reasons in the person's words; those it does not know stay
// in the system's words, which still say why.
TEST(SaveFailureWords, SayWhyAsThePersonSeesIt) {
    // Several codes share one wording: EACCES and EPERM both speak of permission, ENOENT and
    // ENOTDIR both of the folder that is gone.
    const std::pair<int, const char*> cases[] = {
        {ENOSPC, "磁盘空间不足"},           {EACCES, "没有写入权限"},
        {EPERM, "没有写入权限"},            {EROFS, "该位置只能读取，不能写入"},
        {ENOENT, "文件所在的文件夹已不存在"}, {ENOTDIR, "文件所在的文件夹已不存在"},
        {EISDIR, "这个名称已被一个文件夹占用"}, {EFBIG, "文件超出了允许的大小"},
    };
    for (const auto& [code, words] : cases) {
        const SaveFailure failure = SaveFailure::of(QStringLiteral("/home/u/notes.txt"), FileError::fromErrno(code));
        EXPECT_EQ(failure.code, code);
        EXPECT_EQ(failure.reasonInWords(), words) << code;
        EXPECT_EQ(failure.message(), QStringLiteral(u"\u182C\u1820\u1833\u1820\u182D\u1820\u182F\u1820\u182C\u1824 "
                                                    u"\u182A\u1826\u1832\u1826\u182D\u1821\u1833\u1826\u1822 "
                                                    u"(保存失败)：无法写入“/home/u/notes.txt”：") +
                                         words + QStringLiteral("。文本仍在编辑器中，尚未保存。"));
    }
    // An error made from text alone has no system code to look up, so the words come from the
    // text: a known one is translated, an unknown one is passed on as it is.
    EXPECT_EQ(SaveFailure::of(std::nullopt, FileError("Not a regular file")).reasonInWords(), "这个名称不是普通文件");
    EXPECT_EQ(SaveFailure::of(std::nullopt, FileError("Something else")).reasonInWords(), "Something else");
}

// A file with another hard link is rewritten in place after its content is
// copied aside. When that copy cannot be made the reason is the system's
// (before, it came in English words that only the log should hold); when the
// old content cannot be put back after a failed write, the person learns
// where it is.
TEST_F(FileServiceTest, AFailedRewriteInPlaceSaysWhyAndWhereTheOldContentIs) {
    // The copies aside go to a recovery folder of the test's own.
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // Runs on every way out, including the early return of a failed ASSERT, so later tests do not
    // inherit the changed variable. Being declared after `data`, it restores the variable before
    // that folder is deleted.
    const auto restoreData = qScopeGuard([&] { qputenv("XDG_DATA_HOME", previousData); });
    struct Case {
        const char* what;
        int failAt;  // among the writes: the backup's is the first, the new content's the second
        bool keepFailing;
        int error;
        QString words;
        bool oldContentKeptAside;
    };
    // In the first case only the backup's write fails, so the file itself has not been touched and
    // still reads "old". In the second the backup succeeds, then the new content fails and, as
    // failures continue, so does putting the old content back; the kept copy is then where "old"
    // can be found.
    const Case cases[] = {
        {"the copy aside", 1, false, ENOSPC, "磁盘空间不足", false},
        {"the new content, then putting the old back", 2, true, EIO, "读写磁盘时出错", true},
    };
    for (const Case& c : cases) {
        const QString path = m_dir.write("linked.txt", "old");
        // link() fails when the target name exists, so the link left by the previous case has to
        // go first.
        QFile::remove(m_dir.filePath("other.txt"));
        // The second name is what sends the save down the route that rewrites in place after a
        // backup.
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(m_dir.filePath("other.txt")).constData()), 0);
        FailingFileSystem files;
        // Limits the counting to writes, which gives `failAt` the meaning described in the table.
        files.failing = "write";
        files.failAt = c.failAt;
        files.keepFailing = c.keepFailing;
        files.error = c.error;
        SaveResult result;
        {
            ScopedFileSystem scope(files);
            result = m_files.save("new", path);
        }
        EXPECT_FALSE(result.success) << c.what;
        ASSERT_TRUE(result.failure) << c.what;
        EXPECT_EQ(result.failure->code, c.error) << c.what;
        EXPECT_EQ(result.failure->reasonInWords(), c.words) << c.what;
        const QString shown = result.failure->message();
        EXPECT_TRUE(shown.contains(c.words)) << shown.toStdString();
        // Stops the test on a mismatch, because `keptCopy` is dereferenced below.
        ASSERT_EQ(result.failure->keptCopy.has_value(), c.oldContentKeptAside) << c.what;
        if (c.oldContentKeptAside) {
            EXPECT_TRUE(shown.contains("文件原有的内容保存在“" + *result.failure->keptCopy + "”")) << shown.toStdString();
            EXPECT_EQ(WorkFolder::read(*result.failure->keptCopy), "old");
        } else {
            EXPECT_EQ(WorkFolder::read(path), "old");
        }
    }
}

TEST_F(FileServiceTest, TemporaryPathIsNeverWrittenInPlace) {
    // A folder named `tmp` inside the work folder is enough to make the path temporary, wherever
    // the work folder lies.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("tmp"));
    const QString path = m_dir.write("tmp/notes.txt", "old");
    m_dialogs.chosenPath = m_dir.filePath("kept.txt");
    const SaveResult result = m_files.save("new", path);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.filePath, m_dir.filePath("kept.txt"));
    EXPECT_EQ(WorkFolder::read(path), "old");
    ASSERT_TRUE(m_dialogs.saveRequest);
    EXPECT_EQ(m_dialogs.saveRequest->fileName, "notes.txt");
    EXPECT_TRUE(m_log.contains("FileService.save: 临时路径 " + path + "，转为另存为以确保持久化"));
    // The write to kept.txt may be logged; what must not appear is a write that begins at the
    // temporary path.
    EXPECT_FALSE(m_log.hasLineStartingWith("NativeFileIO: 正在写入文件 " + path));
}

TEST_F(FileServiceTest, SaveDialogProposesTheLastPieceOfTheName) {
    // A missing and an empty suggestion both give the untitled name. Both kinds of slash separate
    // pieces, even mixed: `/home/u/old\name.txt` proposes `name.txt`, though a backslash is a
    // legal character in a Linux file name.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, FileService::untitledFileName},
        {QString(), FileService::untitledFileName},
        {QStringLiteral("/home/u/notes.txt"), QStringLiteral("notes.txt")},
        {QStringLiteral("C:\\Users\\u\\notes.txt"), QStringLiteral("notes.txt")},
        {QStringLiteral("/home/u/old\\name.txt"), QStringLiteral("name.txt")},
    };
    m_dialogs.chosenPath = m_dir.filePath("out.txt");
    for (const auto& [suggested, proposed] : cases) {
        EXPECT_TRUE(m_files.saveAs(mongolianText, suggested).success);
        ASSERT_TRUE(m_dialogs.saveRequest);
        EXPECT_EQ(m_dialogs.saveRequest->fileName, proposed);
        EXPECT_EQ(m_dialogs.saveRequest->title, FileService::saveDialogTitle);
        // The dialog is handed finished UTF-8 bytes, so the encoding is done before it opens.
        EXPECT_EQ(m_dialogs.saveRequest->bytes, mongolianText.toUtf8());
    }
    // The loop compares with the constants themselves, so the literal texts are pinned here.
    EXPECT_EQ(FileService::untitledFileName, QStringLiteral("ᠨᠡᠷᠡᠢᠳᠦᠯ_ᠦᠭᠡᠢ.txt"));
    EXPECT_EQ(FileService::saveDialogTitle, QStringLiteral("ᠬᠠᠳᠠᠭᠠᠯᠠᠬᠤ"));
}

TEST_F(FileServiceTest, NewDocumentGoesToTheSaveDialog) {
    m_dialogs.chosenPath = m_dir.filePath("new.txt");
    const SaveResult result = m_files.save("text", std::nullopt);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.filePath, m_dir.filePath("new.txt"));
    ASSERT_TRUE(m_dialogs.saveRequest);
    EXPECT_EQ(m_dialogs.saveRequest->fileName, FileService::untitledFileName);
}

TEST_F(FileServiceTest, CancelledOrFailedSaveDialogGivesFailure) {
    // No `chosenPath` is set, so the fake answers as a cancelled dialog does.
    const SaveResult cancelled = m_files.save("text", std::nullopt);
    EXPECT_FALSE(cancelled.success);
    EXPECT_FALSE(cancelled.filePath);
    EXPECT_TRUE(m_log.contains("FileService.saveAs: 用户取消了保存对话框"));

    EXPECT_FALSE(cancelled.failure);  // the person's choice, nothing to report

    // The fake ignores what `writeBytes` returns, so the error of the missing folder reaches
    // `saveAs` as an exception thrown out of the dialog.
    m_dialogs.chosenPath = m_dir.filePath("missing/new.txt");
    const SaveResult unwritable = m_files.saveAs("text");
    EXPECT_FALSE(unwritable.success);
    EXPECT_FALSE(unwritable.filePath);
    EXPECT_TRUE(m_log.hasLineStartingWith("FileService.saveAs 错误: "));
    ASSERT_TRUE(unwritable.failure);
    EXPECT_EQ(unwritable.failure->code, ENOENT);
}

TEST_F(FileServiceTest, OpenDialogOffersTextFilesThenAllFilesAndDecodes) {
    // After the byte order mark FE FF come 18 2E for U+182E, 00 41 for A, and a lone 00 that
    // becomes U+FFFD. The length is given because the zero bytes would otherwise end the string
    // early.
    m_dialogs.picked = PickedFile{"/books/a.txt", QByteArray("\xFE\xFF\x18\x2E\x00\x41\x00", 7)};
    const std::optional<FileOpenResult> result = m_files.openFile();
    ASSERT_TRUE(result);
    EXPECT_EQ(m_dialogs.pickedExtensions, (QStringList{"文本文件 (*.txt)", "所有文件 (*)"}));
    EXPECT_EQ(result->content, QStringLiteral(u"\u182EA\uFFFD"));  // the odd last byte
    EXPECT_EQ(result->filePath, "/books/a.txt");
    EXPECT_EQ(result->encoding, "UTF-16 BE");
}

TEST_F(FileServiceTest, OpenDialogCancelledOrFailedGivesNothing) {
    EXPECT_FALSE(m_files.openFile());
    // Cancelling is silent, unlike the failure below. This must be checked before the error is
    // set, since that adds a line.
    EXPECT_TRUE(m_log.lines().isEmpty());

    m_dialogs.error = "Permission denied";
    EXPECT_FALSE(m_files.openFile());
    EXPECT_TRUE(m_log.contains("FileService.openFile 错误: Permission denied"));
}

TEST_F(FileServiceTest, UndecodableBytesAreReplacedAndFlagged) {
    // The mark EF BB BF is dropped and 41 is A. C3 opens a two-byte sequence, but 28 cannot
    // continue it, so C3 alone is replaced and 28 stays as the bracket.
    m_dialogs.picked = PickedFile{"/books/bad.txt", QByteArray("\xEF\xBB\xBF\x41\xC3\x28")};
    const std::optional<FileOpenResult> picked = m_files.openFile();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->content, QStringLiteral(u"A\uFFFD("));
    EXPECT_TRUE(picked->hasReplacements);
    const std::optional<FileOpenResult> read = FileService::readFile(m_dir.write("ok.txt", "A"));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->hasReplacements);
}

TEST_F(FileServiceTest, ReadFileDecodesWhatIsOnDisk) {
    // The 255 non-zero bytes followed by a zero: not valid UTF-8 and without a byte order mark, so
    // each byte must come back as the Latin-1 character of the same number.
    QByteArray everyByte;
    for (int b = 1; b < 256; ++b) everyByte.append(char(b));
    everyByte.append('\0');
    // An empty file is still a result, with empty text and "UTF-8", not a failed read. The
    // explicit lengths keep the zero bytes inside the literals.
    const struct {
        QByteArray bytes;
        QString content;
        QString encoding;
    } cases[] = {
        {QByteArray(), "", "UTF-8"},
        {QByteArray("\xFF\xFE\x41\x00\x42", 5), QStringLiteral(u"A\uFFFD"), "UTF-16 LE"},
        {QByteArray("\xFE\xFF\x00\x41\x00", 5), QStringLiteral(u"A\uFFFD"), "UTF-16 BE"},
        {QByteArray("\xEF\xBB\xBF\x41"), "A", "UTF-8 (BOM)"},
        {mongolianText.toUtf8(), mongolianText, "UTF-8"},
        {everyByte, QString::fromLatin1(everyByte), "Latin-1"},  // a binary file
    };
    for (const auto& c : cases) {
        const QString path = m_dir.write("read.txt", c.bytes);
        const std::optional<FileOpenResult> result = FileService::readFile(path);
        ASSERT_TRUE(result) << c.bytes.toHex().constData();
        EXPECT_EQ(result->content, c.content) << c.bytes.toHex().constData();
        EXPECT_EQ(result->encoding, c.encoding);
        EXPECT_EQ(result->filePath, path);
    }
}

TEST_F(FileServiceTest, UnreadablePathsGiveNothingAndALogLine) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.txt"));
    const QString fifo = m_dir.filePath("fifo.txt");
    // Opening a FIFO to read normally waits for a writer, and none ever comes here, so it has to
    // be refused by its kind and not by trying to read it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const std::pair<QString, QString> cases[] = {
        {m_dir.filePath("vanished.txt"), "FileService.readFile 错误: No such file: "},
        {m_dir.filePath("folder.txt"), "NativeFileIO.readFileBytes 错误: Not a regular file"},
        {fifo, "FileService.readFile 错误: Not a regular file"},
    };
    for (const auto& [path, logPrefix] : cases) {
        EXPECT_FALSE(FileService::readFile(path)) << path.toStdString();
        EXPECT_TRUE(m_log.hasLineStartingWith(logPrefix)) << path.toStdString();
        // The list is static and would carry lines from one row to the next.
        FilesLogCapture::lines().clear();
    }
}

TEST_F(FileServiceTest, ReadsALargeUtf8File) {
    const QString line = mongolianText + QStringLiteral("a line of Latin text, 中文\n");
    const QByteArray lineBytes = line.toUtf8();
    // A line is 51 bytes in UTF-8 and 34 UTF-16 units, so 52428800 / 51 gives 1028015 whole lines
    // and 34952510 units of text. A character split or dropped in the middle would show up in that
    // size.
    const qsizetype lines = 50 * 1024 * 1024 / lineBytes.size();
    const std::optional<FileOpenResult> result =
        FileService::readFile(m_dir.write("large.txt", lineBytes.repeated(lines)));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->encoding, "UTF-8");
    EXPECT_EQ(result->content.size(), line.size() * lines);
    EXPECT_TRUE(result->content.startsWith(line));
    EXPECT_TRUE(result->content.endsWith(line));
}

// A write that fails halfway (the file size limit is reached) leaves the old
// file exactly as it was and no temporary file behind.
TEST_F(FileServiceTest, FailedWriteLeavesTheOldFileIntact) {
    const QString path = m_dir.write("keep.txt", "the old text");
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default; once ignored, the
    // write fails with EFBIG instead.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = NativeFileIO::writeFile(path, QString(100000, QChar('x')));
    // The limit holds for the whole process, so it is lifted before the checks, which may
    // themselves write output.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(WorkFolder::read(path), "the old text");
    // Hidden files are listed too, so a leftover temporary file whose name starts with a dot would
    // be noticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.txt"});
    EXPECT_TRUE(m_log.hasLineStartingWith("NativeFileIO.writeFile 错误 (Path: " + path + "): "));
}

}  // namespace sarnel
