#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/providers/editor_provider.h"
#include "app/services/file_service.h"
#include "app/views/highlight_text_editing_controller.h"
#include "file_test_support.h"

namespace {

class EditorProviderFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        auto dialogs = std::make_unique<FakeFileDialogService>();
        m_dialogs = dialogs.get();
        m_editor.setFileDialogService(std::move(dialogs));
        auto share = std::make_unique<FakeShareService>();
        m_share = share.get();
        m_editor.setShareService(std::move(share));
    }

    // Types `text` as the field would: a new value with the caret at its end.
    void type(const QString& text) {
        m_editor.controller()->setValue(TextEditingValue(text, TextSelection::collapsed(int(text.size()))));
    }

    WorkFolder m_dir;
    EditorProvider m_editor;
    FakeFileDialogService* m_dialogs = nullptr;
    FakeShareService* m_share = nullptr;
    FilesLogCapture m_log;
};

// Points the platform's temporary folder elsewhere while alive.
class TemporaryFolderOverride {
public:
    explicit TemporaryFolderOverride(const QString& folder) : m_previous(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", folder.toLocal8Bit());
    }
    ~TemporaryFolderOverride() {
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
    m_editor.undo();
    const QString menksoft = QStringLiteral(u"\uE264\uE2B1");
    const QString path = m_dir.write("notes.txt", QByteArray("\xFE\xFF\xE2\x64\xE2\xB1", 6));
    QSignalSpy changed(&m_editor, &EditorProvider::changed);

    ASSERT_TRUE(m_editor.openFilePath(path));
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
    m_dialogs->picked = PickedFile{m_dir.filePath("picked.txt"), QByteArray("\xC3\xA9")};
    ASSERT_TRUE(m_editor.openFile());
    EXPECT_EQ(m_editor.text(), QString(QChar(0xE9)));
    EXPECT_EQ(m_editor.document().filePath, m_dir.filePath("picked.txt"));
    EXPECT_EQ(m_editor.document().encoding, "UTF-8");
}

TEST_F(EditorProviderFilesTest, FailedOpenLeavesDocumentHistoryAndMarkAsTheyWere) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.txt"));
    const QString malformed = m_dir.write("malformed.txt", QByteArray("\xEF\xBB\xBF\xC3\x28"));
    type("a");
    type("ab");
    m_editor.undo();
    const Document before = m_editor.document();
    QSignalSpy changed(&m_editor, &EditorProvider::changed);

    const std::function<bool()> opens[] = {
        [&] { return m_editor.openFilePath(malformed); },
        [&] { return m_editor.openFilePath(m_dir.filePath("vanished.txt")); },
        [&] { return m_editor.openFilePath(m_dir.filePath("folder.txt")); },
        [&] { return m_editor.openFile(); },  // cancelled
        [&] {
            m_dialogs->picked = PickedFile{malformed, QByteArray("\xEF\xBB\xBF\xC3\x28")};
            return m_editor.openFile();
        },
    };
    for (const auto& open : opens) {
        EXPECT_FALSE(open());
        EXPECT_EQ(m_editor.text(), "a");
        EXPECT_EQ(m_editor.document().filePath, before.filePath);
        EXPECT_TRUE(m_editor.document().isModified);
        EXPECT_EQ(m_editor.undoCount(), 1);
        EXPECT_EQ(m_editor.redoCount(), 1);
    }
    EXPECT_EQ(changed.count(), 0);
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
    EXPECT_TRUE(m_editor.canUndo());
    EXPECT_EQ(WorkFolder::read(m_dir.filePath("chosen.txt")), "text");
}

TEST_F(EditorProviderFilesTest, AFileReadAsUtf16IsSavedInPlaceAsUtf8) {
    const QString path = m_dir.write("notes.txt", QByteArray("\xFF\xFE\x2E\x18\x41\x00", 6));
    ASSERT_TRUE(m_editor.openFilePath(path));
    type(m_editor.text() + "B");
    ASSERT_TRUE(m_editor.save());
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
        m_editor.newDocument();
        type("abc");
        m_dialogs->chosenPath = m_dir.filePath("chosen.txt");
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
    TemporaryFolderOverride temporary(m_dir.filePath("share"));
    ASSERT_TRUE(m_editor.openFilePath(m_dir.write("notes.txt", "abc")));
    type(QStringLiteral(u"abc \u182E"));
    ASSERT_EQ(m_editor.displayTitle(), "notes.txt *");

    m_editor.shareAsFile();
    ASSERT_TRUE(m_share->sharedPath);
    EXPECT_EQ(*m_share->sharedPath, m_dir.filePath("share/notes.txt"));
    EXPECT_EQ(m_share->subject, "notes.txt");
    EXPECT_EQ(WorkFolder::read(*m_share->sharedPath), QStringLiteral(u"abc \u182E").toUtf8());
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
    EXPECT_EQ(*m_share->sharedPath, m_dir.filePath(QStringLiteral(u"share/\u182A\u1822\u1834\u1822\u182D\u180C.txt")));
    EXPECT_EQ(m_share->subject, QStringLiteral("ᠪᠢᠴᠢᠭ᠌.txt"));
}

TEST_F(EditorProviderFilesTest, SharingFailuresAreOnlyLogged) {
    type("x");
    {
        TemporaryFolderOverride temporary(m_dir.filePath("missing"));
        m_editor.shareAsFile();
        EXPECT_FALSE(m_share->sharedPath);
        EXPECT_TRUE(m_log.hasLineStartingWith("Share failed: "));
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("share"));
    TemporaryFolderOverride temporary(m_dir.filePath("share"));
    m_share->error = "no mail program";
    m_editor.shareAsFile();
    EXPECT_TRUE(m_log.contains("Share failed: no mail program"));
    EXPECT_EQ(m_editor.text(), "x");
}
