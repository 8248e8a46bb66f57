// The editor view hosts the editable vertical text on the editor state.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/views/read_mode_view.h"
#include "app/views/sideways_scroll_area.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/vertical_editor.h"
#include "app_test_support.h"
#include "vertical_text/base/text_run_cache.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"
#include "vertical_text/text/mongol_rich_text.h"

namespace sarnel {

namespace {

class VerticalEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_app = std::make_unique<SarnelApp>(m_dir.filePath("settings.ini"));
        ASSERT_TRUE(showActive(*m_app, QSize(900, 500)));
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

    EXPECT_EQ(view().textField()->decoration().contentPadding, QMarginsF(8, 12, 8, 12));

    const int narrow = field().width();
    m_app->editor().setText(QStringLiteral(u"\u182E\n").repeated(60));
    QApplication::processEvents();
    EXPECT_GT(field().width(), narrow);
    EXPECT_GT(field().width(), view().width());
}

// The field's box: at least 100 wide, as tall as the area less the insets of
// 12 above and below, and no taller than nothing when the area is lower than that.
TEST_F(VerticalEditorTest, TheFieldBoxFollowsTheAreaLessItsInsets) {
    struct Case {
        QSize area;
        int fieldWidth;
    };
    const Case cases[] = {{{600, 400}, 568}, {{600, 30}, 568}, {{600, 24}, 568}, {{600, 10}, 568}, {{60, 300}, 100}};
    for (const Case& c : cases) {
        view().resize(c.area);
        // A narrow area shows a scroll bar below the text, and the box is that much lower.
        const int available = view().editArea()->viewport()->height();
        EXPECT_EQ(view().textField()->geometry(), QRect(16, 12, c.fieldWidth, std::max(0, available - 24)))
            << c.area.width() << "x" << c.area.height();
    }
}

}  // namespace

// ---- Read mode, scrolling, focus and what screen readers see.

namespace {

// A wheel turned over `target` as the platform delivers it, so that it travels
// up to the parents that handle it.
void turnWheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               QPoint pixels = QPoint()) {
    const QPointF position(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(position, target->mapToGlobal(position), pixels, angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // As QTest delivers its events: sendEvent would mark it as the program's own.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(target, &wheel);
}

// Lines of differing lengths, one hard line each, so that every line starts at a known offset.
QString manyLines(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F ").repeated(1 + i % 3) + QLatin1Char('\n');
    }
    return text;
}

class ReadModeTest : public VerticalEditorTest {
protected:
    void toggleReadMode() {
        m_app->settings().toggleReadMode();
        QApplication::processEvents();
    }
    ReadModeView& readView() { return *view().readView(); }
    const TextSpan& readSpan() { return readView().textView()->renderParagraph().text(); }
    // The text runs of the read view with their styles in force.
    std::vector<std::pair<QString, TextStyle>> readRuns() {
        std::vector<std::pair<QString, TextStyle>> runs;
        readSpan().visitTextNodes([&](const TextRope& text, const std::optional<TextStyle>& style) {
            runs.emplace_back(text.toString(), style.value_or(TextStyle{}));
            return true;
        });
        return runs;
    }
};

TEST_F(ReadModeTest, ShowsTheDocumentAsStaticTextAndLeavesItsStateAlone) {
    const QString text = QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F \u1828\u1821");
    m_app->editor().setText(text);
    m_app->editor().controller()->setSelection(TextSelection{2, 5});
    const int undoSteps = m_app->editor().undoCount();

    toggleReadMode();
    ASSERT_TRUE(view().showsReadMode());
    EXPECT_TRUE(readView().isVisible());
    EXPECT_FALSE(field().isVisible());
    EXPECT_FALSE(field().hasFocus());
    EXPECT_FALSE(readView().showsPlaceholder());
    EXPECT_EQ(readSpan().toPlainText(), text);
    // The text looks as in the field, and so finds the runs the field measured.
    EXPECT_EQ(readRuns().front().second, view().textField()->effectiveTextStyle());
    // Keys scroll the text but type nothing.
    QTest::keyClick(&readView(), Qt::Key_A);
    QTest::keyClick(&readView(), Qt::Key_Backspace);
    EXPECT_EQ(m_app->editor().text(), text);

    toggleReadMode();
    EXPECT_FALSE(view().showsReadMode());
    EXPECT_TRUE(field().isVisible());
    EXPECT_EQ(m_app->editor().text(), text);
    EXPECT_EQ(m_app->editor().undoCount(), undoSteps);
    EXPECT_EQ(m_app->editor().controller()->selection(), (TextSelection{2, 5}));
    EXPECT_TRUE(field().hasFocus());
}

// Read mode lays the text out from the runs the field has measured: switching
// shapes none of the words anew (at most the one space it measures its line
// thickness with).
TEST_F(ReadModeTest, ReadModeMeasuresNothingTheFieldHasMeasured) {
    QString text;
    const QString letters = QStringLiteral(u"\u1820\u1823\u1828\u182D\u182E\u1830\u1832\u1837");
    for (QChar a : letters) {
        for (QChar b : letters) text += QStringLiteral(u"\u182E") + a + b + QStringLiteral(u"\u1829 ");
        text += QLatin1Char('\n');
    }
    m_app->editor().setText(text);
    QApplication::processEvents();
    const TextRunCache& cache = *readView().textView()->renderParagraph().textPainter().runCache();
    const std::size_t shapes = cache.shapeCount();
    ASSERT_GE(shapes, 64u);
    toggleReadMode();
    EXPECT_LE(cache.shapeCount(), shapes + 1);
}

TEST_F(ReadModeTest, AnEmptyDocumentShowsTheFadedPlaceholder) {
    toggleReadMode();
    EXPECT_TRUE(readView().showsPlaceholder());
    EXPECT_EQ(readSpan().toPlainText(), QStringLiteral("Sarnel"));
    const QColor faded = *readRuns().front().second.color;
    const QColor textColor = AppTheme::editorTextColor(themeOf(&view()).brightness);
    EXPECT_EQ(faded.rgb(), textColor.rgb());
    EXPECT_NEAR(faded.alphaF(), 0.4, 0.01);

    // Typing elsewhere (a replacement) fills the view at once.
    m_app->editor().setText(QStringLiteral("x"));
    EXPECT_FALSE(readView().showsPlaceholder());
    EXPECT_EQ(readSpan().toPlainText(), QStringLiteral("x"));
}

TEST_F(ReadModeTest, PaintsTheSearchMatchesAndFollowsTheTheme) {
    const QString text = QStringLiteral("aaa b aa");
    m_app->editor().setText(text);
    SearchProvider& search = m_app->search();
    search.show();
    search.updateKeyword(QStringLiteral("aa"), text);  // 0-2, 1-3 (overlaps the first), 6-8
    ASSERT_EQ(search.matches().size(), 3);
    search.nextMatch();  // the overlapping match is current: nothing shows the current colour
    ASSERT_EQ(search.currentIndex(), 1);
    toggleReadMode();

    Brightness brightness = themeOf(&view()).brightness;
    auto runs = readRuns();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, QStringLiteral("aa"));
    EXPECT_EQ(runs[0].second.backgroundColor, AppTheme::searchHighlightColor(brightness));
    EXPECT_EQ(runs[1].first, QStringLiteral("a b "));
    EXPECT_FALSE(runs[1].second.backgroundColor.has_value());
    EXPECT_EQ(runs[2].first, QStringLiteral("aa"));
    for (const auto& run : runs) EXPECT_NE(run.second.backgroundColor, AppTheme::currentMatchColor(brightness));

    search.nextMatch();  // the last match is current: white on the current colour, in the text's own weight
    runs = readRuns();
    EXPECT_EQ(runs[2].second.backgroundColor, AppTheme::currentMatchColor(brightness));
    EXPECT_EQ(runs[2].second.color, QColor(Qt::white));
    EXPECT_EQ(runs[2].second.fontWeight, runs[1].second.fontWeight);
    EXPECT_EQ(runs[0].second.color, view().editorTextStyle().color);

    // A new theme recolours the matches without a new search.
    m_app->settings().setThemeMode(brightness == Brightness::dark ? ThemeMode::light : ThemeMode::dark);
    QApplication::processEvents();
    brightness = themeOf(&view()).brightness;
    runs = readRuns();
    EXPECT_EQ(runs[0].second.backgroundColor, AppTheme::searchHighlightColor(brightness));
    EXPECT_EQ(runs[0].second.color, AppTheme::editorTextColor(brightness));

    search.hide();
    EXPECT_EQ(readRuns().size(), 1u);
}

TEST_F(ReadModeTest, SwitchingModesKeepsTheSameTextInView) {
    const QString text = manyLines(400);
    m_app->editor().setText(text);
    QApplication::processEvents();
    QScrollBar* editBar = view().editArea()->horizontalScrollBar();
    ASSERT_GT(editBar->maximum(), 2000);
    editBar->setValue(editBar->maximum() / 2);

    // The first visible line of edit mode is the first visible line of read mode.
    auto firstVisibleLine = [&](int offset) { return text.left(offset).count(QLatin1Char('\n')); };
    const int editLine = firstVisibleLine(view().firstVisibleOffset());
    toggleReadMode();
    const int readLine = firstVisibleLine(view().firstVisibleOffset());
    EXPECT_NEAR(readLine, editLine, 1);
    EXPECT_GT(readView().horizontalScrollBar()->value(), 0);

    // Back from a quarter of the way through the book.
    QScrollBar* readBar = readView().horizontalScrollBar();
    readBar->setValue(readBar->maximum() / 4);
    const int readLineBefore = firstVisibleLine(view().firstVisibleOffset());
    toggleReadMode();
    QApplication::processEvents();  // past the caret reveal that taking the focus schedules
    const int editLineAfter = firstVisibleLine(view().firstVisibleOffset());
    EXPECT_NEAR(editLineAfter, readLineBefore, 1);
}

TEST_F(ReadModeTest, TheWheelScrollsSidewaysInBothModesAndCtrlWheelZooms) {
    m_app->editor().setText(manyLines(300));
    QApplication::processEvents();
    for (bool readMode : {false, true}) {
        if (readMode) toggleReadMode();
        SidewaysScrollArea* area = readMode ? static_cast<SidewaysScrollArea*>(&readView()) : view().editArea();
        QWidget* target = readMode ? static_cast<QWidget*>(readView().textView()) : &field();
        QScrollBar* bar = area->horizontalScrollBar();
        bar->setValue(bar->maximum() / 2);
        struct Turn {
            QPoint angle;
            Qt::KeyboardModifiers modifiers;
            int direction;  // of the scroll value
        };
        const Turn turns[] = {
            {{0, -120}, Qt::NoModifier, +1},     // down: toward later lines
            {{0, 120}, Qt::NoModifier, -1},      // up: back
            {{0, -120}, Qt::ShiftModifier, +1},  // Shift+wheel too
            {{-120, 0}, Qt::NoModifier, +1},     // a wheel tilted right, as it comes
            {{120, 0}, Qt::NoModifier, -1},
        };
        for (const Turn& turn : turns) {
            const int before = bar->value();
            turnWheel(target, turn.angle, turn.modifiers);
            EXPECT_EQ((bar->value() > before) - (bar->value() < before), turn.direction)
                << "read mode " << readMode << " angle " << turn.angle.x() << "," << turn.angle.y();
        }
        // A touchpad's swipe moves by its pixels.
        const int before = bar->value();
        turnWheel(target, {-30, 0}, Qt::NoModifier, {-25, 0});
        EXPECT_EQ(bar->value(), before + 25);

        const double size = m_app->settings().fontSize();
        const int scrolled = bar->value();
        turnWheel(target, {0, 120}, Qt::ControlModifier);
        EXPECT_EQ(m_app->settings().fontSize(), size + 2);
        turnWheel(target, {0, -60}, Qt::ControlModifier);  // half a notch: nothing yet
        EXPECT_EQ(m_app->settings().fontSize(), size + 2);
        turnWheel(target, {0, -60}, Qt::ControlModifier);
        EXPECT_EQ(m_app->settings().fontSize(), size);
        EXPECT_EQ(bar->value(), scrolled);
    }
}

// As in a viewer: the mouse selects (by words after a double click),
// Ctrl+C copies, Ctrl+A selects everything, the context menu offers what
// applies, and nothing edits the text.
TEST_F(ReadModeTest, TheTextCanBeSelectedAndCopiedButNotChanged) {
    const QString text = QStringLiteral("alpha beta\ngamma delta");
    m_app->editor().setText(text);
    toggleReadMode();
    MongolRichText& shown = *readView().textView();
    // A point just after the boundary before `offset`, inside its character.
    const auto pointAt = [&](int offset) {
        const QRectF box = shown.renderParagraph().textPainter().getBoxesForSelection({offset, offset + 1}).first();
        return QPoint(int(box.center().x()), int(box.top()) + 2);
    };

    QTest::mousePress(&shown, Qt::LeftButton, {}, pointAt(0));
    QTest::mouseMove(&shown, pointAt(3));
    QTest::mouseMove(&shown, pointAt(5));
    QTest::mouseRelease(&shown, Qt::LeftButton, {}, pointAt(5));
    EXPECT_EQ(readView().selection(), (TextRange{0, 5}));
    EXPECT_EQ(shown.selection(), (TextRange{0, 5}));  // painted
    EXPECT_TRUE(readView().hasFocus());
    QTest::keyClick(&readView(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("alpha"));

    QTest::mouseDClick(&shown, Qt::LeftButton, {}, pointAt(19));
    EXPECT_EQ(readView().selection(), (TextRange{17, 22}));
    QTest::mouseClick(&shown, Qt::LeftButton, Qt::ShiftModifier, pointAt(13));
    EXPECT_EQ(readView().selection(), (TextRange{13, 17}));

    QTest::keyClick(&readView(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(readView().selection(), (TextRange{0, int(text.size())}));
    QTest::keyClicks(&readView(), QStringLiteral("x"));
    QTest::keyClick(&readView(), Qt::Key_Backspace);
    QTest::keyClick(&readView(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_app->editor().text(), text);
    EXPECT_EQ(readView().selection(), (TextRange{0, int(text.size())}));

    // The context menu: copy, select all (all is selected) and find, nothing that edits.
    QTest::mouseClick(&shown, Qt::LeftButton, {}, pointAt(7));
    QTest::mouseDClick(&shown, Qt::LeftButton, {}, pointAt(7));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pointAt(7), shown.mapToGlobal(pointAt(7)));
    QApplication::sendEvent(&shown, &menuEvent);
    QMenu* menu = readView().contextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList labels;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) labels << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    EXPECT_EQ(labels, (QStringList{"复制", "全选", "查找"}));
    menu->actions().first()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("beta"));
    menu->close();
}

TEST_F(ReadModeTest, KeysScrollReadMode) {
    m_app->editor().setText(manyLines(300));
    toggleReadMode();
    ASSERT_TRUE(readView().hasFocus());
    QScrollBar* bar = readView().horizontalScrollBar();
    bar->setValue(0);
    QTest::keyClick(&readView(), Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->pageStep());
    QTest::keyClick(&readView(), Qt::Key_Right);
    EXPECT_EQ(bar->value(), bar->pageStep() + bar->singleStep());
    QTest::keyClick(&readView(), Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), bar->singleStep());
    QTest::keyClick(&readView(), Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(&readView(), Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ReadModeTest, ScreenReadersSeeEditableTextAndReadOnlyText) {
    const QString text = QStringLiteral(u"\u182E\u1823\u1829 \u182D\u1823\u182F");
    m_app->editor().setText(text);
    m_app->editor().controller()->setSelection(TextSelection{1, 3});
    QApplication::processEvents();

    QAccessibleInterface* editable = QAccessible::queryAccessibleInterface(&field());
    ASSERT_NE(editable, nullptr);
    EXPECT_EQ(editable->role(), QAccessible::EditableText);
    EXPECT_TRUE(editable->state().multiLine);
    EXPECT_TRUE(editable->state().editable);
    EXPECT_FALSE(editable->state().readOnly);
    ASSERT_NE(editable->textInterface(), nullptr);
    ASSERT_NE(editable->editableTextInterface(), nullptr);
    EXPECT_EQ(editable->text(QAccessible::Value), text);
    EXPECT_EQ(editable->textInterface()->characterCount(), text.size());
    EXPECT_EQ(editable->textInterface()->cursorPosition(), 3);
    int start = 0;
    int end = 0;
    ASSERT_EQ(editable->textInterface()->selectionCount(), 1);
    editable->textInterface()->selection(0, &start, &end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    EXPECT_FALSE(editable->textInterface()->characterRect(0).isEmpty());

    toggleReadMode();
    QAccessibleInterface* readOnly = QAccessible::queryAccessibleInterface(readView().textView());
    ASSERT_NE(readOnly, nullptr);
    EXPECT_TRUE(readOnly->state().readOnly);
    EXPECT_FALSE(readOnly->state().editable);
    EXPECT_TRUE(readOnly->state().multiLine);
    ASSERT_NE(readOnly->textInterface(), nullptr);
    EXPECT_EQ(readOnly->editableTextInterface(), nullptr);
    EXPECT_EQ(readOnly->text(QAccessible::Value), text);
    EXPECT_EQ(readOnly->textInterface()->text(4, 7), text.mid(4, 3));
    EXPECT_FALSE(readOnly->textInterface()->characterRect(4).isEmpty());
    const QRect box = readOnly->textInterface()->characterRect(4);
    EXPECT_EQ(readOnly->textInterface()->offsetAtPoint(box.center()), 4);
}

TEST(VerticalEditorStart, TheFieldHasTheFocusAndABlinkingCaretOnceTheWindowShows) {
    QTemporaryDir dir;
    SarnelApp app(dir.filePath("settings.ini"));
    app.show();
    QApplication::setActiveWindow(app.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.window()));
    MongolEditableText& field = app.homeScreen()->editorView()->textField()->editableText();
    EXPECT_TRUE(QTest::qWaitFor([&] { return field.hasFocus(); }, 2000));
    EXPECT_TRUE(field.isCursorBlinkActive());
}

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

namespace {

// A book opened before the window shows: the caret lands at the end of the text
// once the field takes the focus, and the area scrolls to show it.
TEST(VerticalEditorStart, TheCaretOfAFileOpenedAtStartIsInView) {
    QTemporaryDir dir;
    const QString path = dir.filePath("book.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(manyLines(200).toUtf8());
    file.close();
    SarnelApp app(dir.filePath("settings.ini"));
    ASSERT_TRUE(app.openPath(path));
    app.show();
    QApplication::setActiveWindow(app.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.window()));
    VerticalEditor& view = *app.homeScreen()->editorView();
    MongolEditableText& field = view.textField()->editableText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus(); }, 2000));
    QApplication::processEvents();
    QWidget* viewport = view.editArea()->viewport();
    ASSERT_GT(view.editArea()->horizontalScrollBar()->maximum(), 0);
    const QRect caret = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_TRUE(viewport->rect().contains(QRect(field.mapTo(viewport, caret.topLeft()), caret.size())));
}

}  // namespace
namespace {

// Both modes show the text on the editor background, also beside the text and
// after scrolling, in both themes.
TEST_F(ReadModeTest, BothModesShowTheEditorBackground) {
    m_app->editor().setText(manyLines(300));
    for (ThemeMode theme : {ThemeMode::light, ThemeMode::dark}) {
        m_app->settings().setThemeMode(theme);
        for (int i = 0; i < 2; ++i) {
            toggleReadMode();
            SidewaysScrollArea* area = view().showsReadMode() ? static_cast<SidewaysScrollArea*>(&readView())
                                                              : view().editArea();
            area->horizontalScrollBar()->setValue(300);
            QApplication::processEvents();
            // Above the text, in the inset of the area.
            const QImage shown = view().grab().toImage();
            EXPECT_EQ(QColor(shown.pixel(view().width() / 2, 4)).name(),
                      AppTheme::editorBackground(themeOf(&view()).brightness).name())
                << "read mode " << view().showsReadMode();
        }
    }
}

}  // namespace

}  // namespace sarnel
