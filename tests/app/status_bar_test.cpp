#include <gtest/gtest.h>

#include "app/providers/editor_provider.h"
#include "app/views/status_bar.h"
#include "file_test_support.h"

// The status bar shows the editor's notice about the last opened file.
TEST(StatusBarFileNotice, ShowsWhatTheEditorSaysAboutTheOpenedFile) {
    WorkFolder folder;
    ASSERT_TRUE(folder.isValid());
    EditorProvider editor;
    StatusBar bar(editor);
    EXPECT_TRUE(bar.fileNoticeText().isEmpty());
    ASSERT_TRUE(editor.openFilePath(folder.write("odd.txt", QByteArray("\xFF\xFE\x00\xD8", 4))));
    EXPECT_EQ(bar.fileNoticeText(), editor.fileNotice());
    EXPECT_FALSE(bar.fileNoticeText().isEmpty());
    editor.newDocument();
    EXPECT_TRUE(bar.fileNoticeText().isEmpty());
    editor.dispose();
}
