// The editor view hosts the editable vertical text on the editor state.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"
#include "app_test_support.h"
#include "app/screens/home_screen.h"
#include "app/views/highlight_text_editing_controller.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/vertical_editor.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"

namespace {

// Types `text` as key presses that carry it, the way a keyboard layout delivers letters.
void typeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

class VerticalEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_app = std::make_unique<SarnelApp>(m_dir.filePath("settings.ini"));
        ASSERT_TRUE(settingsLoaded(*m_app));
        m_app->show();
        m_app->window()->resize(900, 500);
        QApplication::setActiveWindow(m_app->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_app->window()));
    }

    VerticalEditor& view() { return *m_app->homeScreen()->editorView(); }
    MongolEditableText& field() { return view().textField()->editableText(); }

    QTemporaryDir m_dir;
    std::unique_ptr<SarnelApp> m_app;
};

TEST_F(VerticalEditorTest, TypingEditsTheDocumentThroughTheEditorState) {
    m_app->editor().requestFocus();
    ASSERT_TRUE(field().hasFocus());
    typeText(&field(), QStringLiteral(u"\u182E\u1823"));
    EXPECT_EQ(m_app->editor().text(), QStringLiteral(u"\u182E\u1823"));
    EXPECT_TRUE(m_app->editor().document().isModified);
    EXPECT_EQ(m_app->editor().undoCount(), 2);  // one application step per text change
    QTest::keyClick(&field(), Qt::Key_Backspace);
    EXPECT_EQ(m_app->editor().text(), QStringLiteral(u"\u182E"));
}

TEST_F(VerticalEditorTest, FieldUsesTheEditorTextStyleAndGrowsSideways) {
    const TextStyle style = field().style();
    EXPECT_EQ(style.fontFamily, m_app->editor().effectiveFont());
    EXPECT_EQ(style.fontFamilyFallback,
              (QStringList{"PingFang SC", "Microsoft YaHei", "SimSun", "sans-serif"}));
    EXPECT_EQ(style.fontSize, m_app->settings().fontSize());
    EXPECT_EQ(style.height, m_app->settings().lineHeight());
    EXPECT_EQ(style.color, AppTheme::editorTextColor(themeOf(&view()).brightness));
    EXPECT_EQ(field().cursorColor(), themeOf(&view()).colorScheme.primary);

    const int narrow = field().width();
    m_app->editor().setText(QStringLiteral(u"\u182E\n").repeated(60));
    QApplication::processEvents();
    EXPECT_GT(field().width(), narrow);
    EXPECT_GT(field().width(), view().width());
}

}  // namespace

namespace {

// A press anywhere in the editor area, beside the text too, focuses the field,
// also when the menu bar has the keyboard after a menu was closed with Escape.
TEST_F(VerticalEditorTest, APressBesideTheTextFocusesTheField) {
    DesktopMenuBar* bar = m_app->homeScreen()->menuBar();
    for (const QPoint& point : {QPoint(view().width() - 5, view().height() - 5), QPoint(view().width() / 2, 40)}) {
        QTest::mouseClick(bar->menuBar(), Qt::LeftButton, {},
                          bar->menuBar()->actionGeometry(bar->fileMenu()->menuAction()).center());
        ASSERT_TRUE(bar->fileMenu()->isVisible());
        QTest::keyClick(bar->fileMenu(), Qt::Key_Escape);
        ASSERT_FALSE(field().hasFocus());
        QWidget* target = view().childAt(point);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&view(), point));
        EXPECT_TRUE(field().hasFocus());
        // Once more with the field focused: it keeps the focus.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&view(), point));
        EXPECT_TRUE(field().hasFocus());
    }
}

}  // namespace
