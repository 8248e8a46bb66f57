/*
 * Exercises how EditorProvider opens, saves, exports and shares documents, using real files in a
 * temporary folder and fakes for the dialogs and the share service. The editor owns both fakes,
 * while the fixture keeps plain pointers to them: a test sets what a dialog will answer before the
 * call and reads afterwards what it was asked. Failures are made with odd files, with an error
 * from a dialog, or with a file system that fails at a chosen call. After each, the tests look at
 * the document, its modified mark, its history and the files on disk together.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/core/editor_text_style.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/services/file_service.h"
#include "common/failing_file_system.h"
#include "file_test_support.h"
#include "page_export/page_progress.h"
#include "text_io/file_names.h"
#include "text_io/file_reading.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sarnel {

namespace {

class EditorProviderFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        auto dialogs = std::make_unique<FakeFileDialogService>();
        // Taken before the move, which leaves `dialogs` null. The pointer is good as long as the
        // editor keeps this service.
        m_dialogs = dialogs.get();
        m_editor.setFileDialogService(std::move(dialogs));
        auto share = std::make_unique<FakeShareService>();
        m_share = share.get();
        m_editor.setShareService(std::move(share));
    }

    // Types `text` as the field would: a new value with the caret at its end.
    void type(const QString& text) {
        // Goes through the controller, as the field does, so the editor records history and the
        // modified mark by itself.
        m_editor.controller()->setValue(TextEditingValue(text, TextSelection::collapsed(int(text.size()))));
    }
    QStringList dialogFolders();
    // Exports the text as pages in the editor's style, at once on this thread.
    std::optional<PageWriteResult> exportPages() {
        // Answers each progress question with yes, so an export is never stopped halfway.
        struct GoOn : PageProgress {
            bool goOn(int, int) override { return true; }
        };
        // The last argument decides where the work runs. Calling it directly means that the pages
        // are written by the time this returns, and an empty result stands for a cancelled dialog.
        return m_editor.exportPages(editorTextStyle("OyunHaraTig", 22, 1.5, Brightness::light), Qt::white,
                                    PageSetup{}, [](const PageExport::Work& work) {
                                        GoOn progress;
                                        work(progress);
                                    });
    }

    // Declared before the editor, so the folder is still there when the editor is destroyed.
    WorkFolder m_dir;
    EditorProvider m_editor;
    FakeFileDialogService* m_dialogs = nullptr;
    FakeShareService* m_share = nullptr;
    FilesLogCapture m_log;
};

// Points the platform's temporary folder elsewhere while alive.
class TemporaryFolderOverride {
public:
    // Qt takes the temporary folder from TMPDIR on Unix, asking at each call, so the change works
    // in the middle of a run. It holds for the whole process, which is why the destructor puts the
    // old value back.
    explicit TemporaryFolderOverride(const QString& folder) : m_previous(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", folder.toLocal8Bit());
    }
    ~TemporaryFolderOverride() {
        // qgetenv() gives an empty array for a variable that is not set, and setting it to nothing
        // would not be the same as removing it.
        if (m_previous.isEmpty()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", m_previous);
    }

private:
    QByteArray m_previous;
};

}  // namespace

TEST_F(EditorProviderFilesTest, OpeningReplacesTheDocumentAndEmptiesTheHistory) {
    type("a");
    type("ab");
    // Leaves one step to undo and one to redo, so that both checks for an emptied history have
    // something to find.
    m_editor.undo();
    const QString menksoft = QStringLiteral(u"\uE264\uE2B1");
    const QString path = m_dir.write("notes.txt", QByteArray("\xFE\xFF\xE2\x64\xE2\xB1", 6));
    QSignalSpy changed(&m_editor, &EditorProvider::changed);

    ASSERT_TRUE(m_editor.openFilePath(path));
    // A single signal for the whole change, although text, path, encoding and history all changed
    // with it.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_editor.text(), menksoft);
    EXPECT_EQ(m_editor.document().content, menksoft);
    EXPECT_EQ(m_editor.document().filePath, path);
    EXPECT_EQ(m_editor.document().encoding, "UTF-16 BE");
    EXPECT_FALSE(m_editor.document().isModified);
    EXPECT_EQ(m_editor.displayTitle(), "notes.txt");
    EXPECT_TRUE(m_editor.isMenksoftCode());
    EXPECT_FALSE(m_editor.canUndo());
    EXPECT_FALSE(m_editor.canRedo());

    // The next keystroke records the opened text as its undo step.
    type(menksoft + "x");
    m_editor.undo();
    EXPECT_EQ(m_editor.text(), menksoft);
}

TEST_F(EditorProviderFilesTest, OpenFileTakesThePickedFile) {
    // No file is written under this path: the text has to come from the bytes the dialog delivers.
    // C3 A9 is UTF-8 for the one character U+00E9.
    m_dialogs->picked = PickedFile{m_dir.filePath("picked.txt"), QByteArray("\xC3\xA9")};
    ASSERT_TRUE(m_editor.openFile());
    EXPECT_EQ(m_editor.text(), QString(QChar(0xE9)));
    EXPECT_EQ(m_editor.document().filePath, m_dir.filePath("picked.txt"));
    EXPECT_EQ(m_editor.document().encoding, "UTF-8");
}

// The folders the open, save-as and export dialogs start in, each cancelled.
QStringList EditorProviderFilesTest::dialogFolders() {
    // With nothing picked and no path chosen both dialogs count as cancelled. The fake still notes
    // the folder it was asked to start in, and cancelling must not change the next answer.
    m_dialogs->picked.reset();
    m_dialogs->chosenPath.reset();
    QStringList folders;
    EXPECT_FALSE(m_editor.openFile());
    folders << m_dialogs->shownFolder;
    EXPECT_FALSE(m_editor.saveAs());
    folders << m_dialogs->shownFolder;
    EXPECT_FALSE(exportPages());
    folders << m_dialogs->shownFolder;
    return folders;
}

TEST_F(EditorProviderFilesTest, DialogsStartInTheDocumentsFolderElseTheLastFolderUsed) {
    QDir work(m_dir.path());
    for (const char* folder : {"a", "b", "c", "tmp"}) ASSERT_TRUE(work.mkdir(folder));
    // The three dialogs are expected to agree, so one folder stands for the whole list.
    const auto everywhere = [](const QString& folder) { return QStringList{folder, folder, folder}; };
    QSignalSpy lastFolder(&m_editor, &EditorProvider::lastFolderChanged);

    EXPECT_EQ(dialogFolders(), everywhere(QString()));  // the platform's default
    ASSERT_TRUE(m_editor.openFilePath(m_dir.write("a/notes.txt", "abc")));
    EXPECT_EQ(dialogFolders(), everywhere(m_dir.filePath("a")));
    // The new document has no path, so from here on the folder comes from the last one used.
    m_editor.newDocument();
    EXPECT_EQ(dialogFolders(), everywhere(m_dir.filePath("a")));

    // A new document saved through the dialog, then a picture exported elsewhere.
    type("x");
    m_dialogs->chosenPath = m_dir.filePath("b/new.txt");
    // A document without a path is saved through the dialog, which makes "b" the last folder.
    ASSERT_TRUE(m_editor.save());
    m_editor.newDocument();
    EXPECT_EQ(dialogFolders(), everywhere(m_dir.filePath("b")));
    type("x");
    m_dialogs->chosenPath = m_dir.filePath("c/pages.pdf");
    ASSERT_TRUE(exportPages());
    EXPECT_EQ(dialogFolders(), everywhere(m_dir.filePath("c")));
    // One signal each for "a", "b" and "c". The cancelled dialogs in between, and asking again for
    // the same folder, add none.
    EXPECT_EQ(lastFolder.size(), 3);

    // A temporary folder is passed over; so is a document's folder that does not exist.
    ASSERT_TRUE(m_editor.openFilePath(m_dir.write("tmp/notes.txt", "abc")));
    EXPECT_EQ(dialogFolders(), everywhere(m_dir.filePath("c")));
    m_editor.newDocumentAt(m_dir.filePath("gone/notes.txt"));
    EXPECT_EQ(dialogFolders(), everywhere(m_dir.filePath("c")));
    EXPECT_EQ(m_editor.lastFolder(), m_dir.filePath("c"));
    // Still three, so neither of the two folders passed over was stored on the way.
    EXPECT_EQ(lastFolder.size(), 3);
}

TEST_F(EditorProviderFilesTest, FailedOpenLeavesDocumentHistoryAndMarkAsTheyWere) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.txt"));
    const QString fifo = m_dir.filePath("fifo.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    type("a");
    type("ab");
    m_editor.undo();
    // Taken after the undo, when the text is "a" with one step on either side. No case may change
    // that, so they can run one after another on the same editor.
    const Document before = m_editor.document();

    struct Case {
        const char* name;
        std::function<bool()> open;
        QString notice;  // what the status bar is given; empty: the notice stays as it was
    };
    const Case cases[] = {
        // A FIFO fails at once instead of waiting for a writer.
        {"fifo", [&] { return m_editor.openFilePath(fifo); }, "无法打开文件：Not a regular file"},
        {"vanished", [&] { return m_editor.openFilePath(m_dir.filePath("vanished.txt")); },
         "无法打开文件：No such file: " + m_dir.filePath("vanished.txt")},
        {"folder", [&] { return m_editor.openFilePath(m_dir.filePath("folder.txt")); },
         "无法打开文件：Not a regular file"},
        {"cancelled", [&] { return m_editor.openFile(); }, ""},
        {"dialog failed",
         [&] {
             // Set inside the case and not before the loop, so the cancelled case ahead of it
             // meets no error.
             m_dialogs->error = "Permission denied";
             return m_editor.openFile();
         },
         "无法打开文件：Permission denied"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so it counts the signals of that case alone.
        QSignalSpy changed(&m_editor, &EditorProvider::changed);
        const QString noticeBefore = m_editor.fileNotice();
        EXPECT_FALSE(c.open()) << c.name;
        EXPECT_EQ(m_editor.text(), "a") << c.name;
        EXPECT_EQ(m_editor.document().filePath, before.filePath) << c.name;
        EXPECT_TRUE(m_editor.document().isModified) << c.name;
        EXPECT_EQ(m_editor.undoCount(), 1) << c.name;
        EXPECT_EQ(m_editor.redoCount(), 1) << c.name;
        EXPECT_EQ(m_editor.fileNotice(), c.notice.isEmpty() ? noticeBefore : c.notice) << c.name;
        if (!c.notice.isEmpty()) {
            EXPECT_EQ(m_editor.fileNoticeKind(), NoticeKind::error) << c.name;
        }
        // A failed open still signals once, because the notice changed. A cancelled dialog changes
        // nothing and stays silent.
        EXPECT_EQ(changed.count(), c.notice.isEmpty() ? 0 : 1) << c.name;
    }
}

// Undecodable bytes open as U+FFFD with a notice for the status bar, which a
// clean open or a new document takes away.
TEST_F(EditorProviderFilesTest, UndecodableBytesOpenWithANotice) {
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    // After the little-endian mark, 41 00 is "A", 00 D8 is half of a surrogate pair with no
    // partner, and 42 is a single byte left over. The last two each become one U+FFFD.
    const QString odd = m_dir.write("odd.txt", QByteArray("\xFF\xFE\x41\x00\x00\xD8\x42", 7));
    ASSERT_TRUE(m_editor.openFilePath(odd));
    EXPECT_EQ(m_editor.text(), QStringLiteral(u"A\uFFFD\uFFFD"));
    EXPECT_EQ(m_editor.fileNotice(), "无法解码的字节已替换为 U+FFFD");
    EXPECT_EQ(m_editor.fileNoticeKind(), NoticeKind::warning);
    EXPECT_FALSE(m_editor.document().isModified);
    ASSERT_TRUE(m_editor.openFilePath(m_dir.write("clean.txt", "abc")));
    EXPECT_TRUE(m_editor.fileNotice().isEmpty());
    ASSERT_TRUE(m_editor.openFilePath(odd));
    m_editor.newDocument();
    EXPECT_TRUE(m_editor.fileNotice().isEmpty());
}

// A save that fails at any step of the file layer leaves the file on disk
// with its old content and the document modified; the save dialog that
// follows a failed direct write is cancelled here.
TEST_F(EditorProviderFilesTest, SaveFailingAtEveryStepKeepsTheOldFileAndTheModifiedMark) {
    const QByteArray old = "old text";
    const QString newText = QStringLiteral("new text, long enough to be written in several steps");
    const QString path = m_dir.write("doc.txt", old);
    // A first save that succeeds, made to learn which calls a save consists of. The small write
    // limit splits the text over several writes, so that failures between them are covered as
    // well.
    FailingFileSystem dryRun;
    dryRun.largestWrite = 8;
    ASSERT_TRUE(m_editor.openFilePath(path));
    type(newText);
    {
        ScopedFileSystem scope(dryRun);
        ASSERT_TRUE(m_editor.save());
    }
    ASSERT_GE(dryRun.calls.count("write"), 3);
    // Steps count from 1 as failAt does, while the list counts from 0. Each round repeats the save
    // and lets the next of the recorded calls fail, from the first to the last.
    for (int step = 1; step <= int(dryRun.calls.size()); ++step) {
        const std::string where = dryRun.calls[step - 1].toStdString() + " #" + std::to_string(step);
        // Writing the old file and opening it happen before the failing file system is put in
        // place, so they neither fail nor use up steps.
        ASSERT_FALSE(m_dir.write("doc.txt", old).isEmpty());
        ASSERT_TRUE(m_editor.openFilePath(path));
        type(newText);
        // Otherwise the message logged in an earlier round would satisfy the check below.
        FilesLogCapture::lines().clear();
        FailingFileSystem files;
        files.largestWrite = 8;
        files.failAt = step;
        // ENOSPC is the system's code for the "No space left on device" that the log line must end
        // with.
        files.error = ENOSPC;
        ScopedFileSystem scope(files);
        EXPECT_FALSE(m_editor.save()) << where;
        EXPECT_EQ(WorkFolder::read(path), old) << where;
        EXPECT_TRUE(m_editor.document().isModified) << where;
        EXPECT_TRUE(m_log.contains(
            QStringLiteral("NativeFileIO.writeFile 错误 (Path: %1): No space left on device").arg(path)))
            << where;
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // show up.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"doc.txt"})) << where;
    }
}

// A name that is not UTF-8 is opened and saved under its own bytes.
TEST_F(EditorProviderFilesTest, ANameThatIsNotUtf8IsOpenedAndSavedUnderItsBytes) {
    // E9 is "é" in Latin-1 but is not valid UTF-8 before a full stop. The escape ends at the full
    // stop because that is no hexadecimal digit.
    const QByteArray name = QFile::encodeName(m_dir.path()) + "/caf\xE9.txt";
    {
        // Created through the C library, which takes the bytes of the name as they are. A QFile
        // would first need them as a QString.
        FILE* file = std::fopen(name.constData(), "wb");
        ASSERT_TRUE(file);
        std::fputs("old", file);
        std::fclose(file);
    }
    // decodeFileName() has to give a string from which the original bytes can be found again,
    // since both opening and saving depend on it.
    ASSERT_TRUE(m_editor.openFilePath(decodeFileName(name)));
    EXPECT_EQ(m_editor.text(), "old");
    type("new");
    ASSERT_TRUE(m_editor.save());
    EXPECT_EQ(readWholeFile(decodeFileName(name), FileKinds::regularOnly), "new");
    // Qt's own decoding replaces the odd byte, so a save that used it would have made a second
    // file under the changed name.
    EXPECT_FALSE(QFile::exists(QFile::decodeName(name)));
    ::unlink(name.constData());
}

TEST_F(EditorProviderFilesTest, CancelledSaveOfANewDocumentKeepsItUnsavedAndPathless) {
    type("text");
    EXPECT_FALSE(m_editor.save());
    ASSERT_TRUE(m_dialogs->saveRequest);
    EXPECT_EQ(m_dialogs->saveRequest->fileName, FileService::untitledFileName);
    EXPECT_FALSE(m_editor.document().filePath);
    EXPECT_TRUE(m_editor.document().isModified);
}

TEST_F(EditorProviderFilesTest, SaveThroughTheDialogMovesTheDocumentAndKeepsTheHistory) {
    type("text");
    m_dialogs->chosenPath = m_dir.filePath("chosen.txt");
    QSignalSpy changed(&m_editor, &EditorProvider::changed);
    ASSERT_TRUE(m_editor.save());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_editor.document().filePath, m_dir.filePath("chosen.txt"));
    EXPECT_FALSE(m_editor.document().isModified);
    EXPECT_EQ(m_editor.displayTitle(), "chosen.txt");
    // Saving keeps the undo steps even though the document has moved to a new path, unlike opening
    // a file, which empties them.
    EXPECT_TRUE(m_editor.canUndo());
    EXPECT_EQ(WorkFolder::read(m_dir.filePath("chosen.txt")), "text");
}

TEST_F(EditorProviderFilesTest, AFileReadAsUtf16IsSavedInPlaceAsUtf8) {
    // FF FE marks little-endian UTF-16, so 2E 18 is U+182E and 41 00 is "A". The file is UTF-8
    // after the save, and the document's encoding has to follow.
    const QString path = m_dir.write("notes.txt", QByteArray("\xFF\xFE\x2E\x18\x41\x00", 6));
    ASSERT_TRUE(m_editor.openFilePath(path));
    // The sum may be a string builder object instead of a QString, depending on how Qt is set up,
    // and toString() makes it one.
    type((m_editor.text() + "B").toString());
    ASSERT_TRUE(m_editor.save());
    // The document already has a path, so the save must not have asked for one.
    EXPECT_FALSE(m_dialogs->saveRequest);
    EXPECT_EQ(WorkFolder::read(path), QStringLiteral(u"\u182EAB").toUtf8());
    EXPECT_EQ(m_editor.document().encoding, "UTF-8");
    EXPECT_FALSE(m_editor.document().isModified);
}

TEST_F(EditorProviderFilesTest, SaveAsAlwaysProposesTheUntitledName) {
    ASSERT_TRUE(m_editor.openFilePath(m_dir.write("notes.txt", "abc")));
    m_dialogs->chosenPath = m_dir.filePath("copy.txt");
    ASSERT_TRUE(m_editor.saveAs());
    EXPECT_EQ(m_dialogs->saveRequest->fileName, FileService::untitledFileName);
    EXPECT_EQ(m_editor.document().filePath, m_dir.filePath("copy.txt"));
    EXPECT_EQ(WorkFolder::read(m_dir.filePath("notes.txt")), "abc");
}

// What was typed while the save dialog was open is not in the file, so the
// document stays marked as unsaved.
TEST_F(EditorProviderFilesTest, TypingDuringTheSaveDialogStaysUnsaved) {
    const std::pair<const char*, std::function<bool()>> saves[] = {
        {"save", [&] { return m_editor.save(); }},
        {"saveAs", [&] { return m_editor.saveAs(); }},
    };
    for (const auto& [name, save] : saves) {
        // Takes away the path from the round before. Otherwise save() would write straight to that
        // file, and no dialog would open during which to type.
        m_editor.newDocument();
        type("abc");
        m_dialogs->chosenPath = m_dir.filePath("chosen.txt");
        // Runs while the dialog is open. The file must get the "abc" from before it, and the
        // document must then compare as changed because it holds "abcd".
        m_dialogs->whileShown = [&] { type("abcd"); };
        EXPECT_TRUE(save()) << name;
        EXPECT_EQ(WorkFolder::read(m_dir.filePath("chosen.txt")), "abc") << name;
        EXPECT_EQ(m_editor.document().filePath, m_dir.filePath("chosen.txt")) << name;
        EXPECT_TRUE(m_editor.document().isModified) << name;
        EXPECT_EQ(m_editor.displayTitle(), "chosen.txt *") << name;
        EXPECT_EQ(m_editor.text(), "abcd") << name;
    }
}

TEST_F(EditorProviderFilesTest, FailedSaveKeepsTheDocumentModified) {
    type("text");
    m_dialogs->error = "No space left on device";
    EXPECT_FALSE(m_editor.saveAs());
    EXPECT_TRUE(m_editor.document().isModified);
    EXPECT_FALSE(m_editor.document().filePath);
}

TEST_F(EditorProviderFilesTest, SharingWritesATemporaryCopyUnderThePlainFileName) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("share"));
    // Sharing writes its copy to the temporary folder, which now lies inside the test's own and is
    // removed with it.
    TemporaryFolderOverride temporary(m_dir.filePath("share"));
    ASSERT_TRUE(m_editor.openFilePath(m_dir.write("notes.txt", "abc")));
    // Left unsaved on purpose: the copy must hold what is in the editor, not the "abc" on disk.
    // The title now ends in " *", which must not get into the copy's name.
    type(QStringLiteral(u"abc \u182E"));
    ASSERT_EQ(m_editor.displayTitle(), "notes.txt *");

    m_editor.shareAsFile();
    ASSERT_TRUE(m_share->sharedPath);
    EXPECT_EQ(*m_share->sharedPath, m_dir.filePath("share/notes.txt"));
    EXPECT_EQ(m_share->subject, "notes.txt");
    EXPECT_EQ(WorkFolder::read(*m_share->sharedPath), QStringLiteral(u"abc \u182E").toUtf8());
    // Writing the copy is no save, so the mark stays.
    EXPECT_TRUE(m_editor.document().isModified);
}

TEST_F(EditorProviderFilesTest, SharingANewDocumentUsesTheMongolianName) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("share"));
    TemporaryFolderOverride temporary(m_dir.filePath("share"));
    m_editor.shareAsFile();  // empty text: nothing happens
    EXPECT_FALSE(m_share->sharedPath);

    type("x");
    m_editor.shareAsFile();
    ASSERT_TRUE(m_share->sharedPath);
    // Written as escapes because the last character, U+180C, is a variation selector and cannot be
    // seen in the text.
    EXPECT_EQ(*m_share->sharedPath, m_dir.filePath(QStringLiteral(u"share/\u182A\u1822\u1834\u1822\u182D\u180C.txt")));
    EXPECT_EQ(m_share->subject, QStringLiteral("ᠪᠢᠴᠢᠭ᠌.txt"));
}

TEST_F(EditorProviderFilesTest, SharingFailuresAreLoggedAndAnswered) {
    type("x");
    std::vector<std::pair<ShareOutcome, QString>> answers;
    // Collects the answers of both calls in order, so the comparison at the end also shows that
    // each call answered exactly once.
    const auto answered = [&](ShareOutcome outcome, const QString& copy) { answers.emplace_back(outcome, copy); };
    {
        // The folder does not exist, so the copy cannot be written and the share service must
        // never be asked.
        TemporaryFolderOverride temporary(m_dir.filePath("missing"));
        m_editor.shareAsFile(answered);
        EXPECT_FALSE(m_share->sharedPath);
        EXPECT_TRUE(m_log.hasLineStartingWith("Share failed: "));
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("share"));
    TemporaryFolderOverride temporary(m_dir.filePath("share"));
    m_share->answer = ShareOutcome::nothingTookIt;
    m_editor.shareAsFile(answered);
    const QString copy = m_dir.filePath(QStringLiteral(u"share/\u182A\u1822\u1834\u1822\u182D\u180C.txt"));
    EXPECT_TRUE(m_log.contains("Share failed: nothing took " + copy));
    // The first answer has an empty path because no copy exists. The second names the copy, which
    // was written although no program took it.
    EXPECT_EQ(answers, (std::vector<std::pair<ShareOutcome, QString>>{{ShareOutcome::notWritten, QString()},
                                                                     {ShareOutcome::nothingTookIt, copy}}));
    EXPECT_EQ(m_editor.text(), "x");
}

}  // namespace sarnel
