// A long document opens at once and is laid out in the background; what a
// person does meanwhile ends in the same text, file and layout as afterwards.
#include <QDeadlineTimer>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/search_provider.h"
#include "app/screens/home_screen.h"
#include "app/services/search_service.h"
#include "app/views/sideways_scroll_area.h"
#include "app/views/status_bar.h"
#include "app/views/vertical_editor.h"
#include "app_test_support.h"
#include "common/long_text.h"
#include "file_test_support.h"
#include "vertical_text/base/mongol_text_painter.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_render_editable.h"
#include "vertical_text/editing/mongol_text_field.h"

namespace sarnel {

namespace {

class LongDocumentTest : public ::testing::Test {
protected:
    // The window open on a copy of the document named `name`.
    std::unique_ptr<SarnelApp> open(const QString& name) {
        const QString path = m_dir.write(name, m_text.toUtf8());
        if (path.isEmpty()) return nullptr;
        auto app = std::make_unique<SarnelApp>(m_dir.filePath(name + QStringLiteral(".ini")));
        if (!showActive(*app, QSize(900, 600)) || !app->openPath(path)) return nullptr;
        field(*app).repaint();
        return app;
    }

    static MongolEditableText& field(SarnelApp& app) {
        return app.homeScreen()->editorView()->textField()->editableText();
    }

    // Lets the background layout finish as the window goes on painting.
    static bool finishLayout(SarnelApp& app) {
        QDeadlineTimer deadline(120'000);
        while (field(app).isLayingOut() && !deadline.hasExpired()) {
            QTest::qWait(50);
            field(app).repaint();
        }
        QTest::qWait(600);  // the status bar looks again
        return !field(app).isLayingOut();
    }

    // Typing at the start, searching and saving.
    static void work(SarnelApp& app) {
        field(app).setFocus();
        app.editor().controller()->setSelection(TextSelection::collapsed(10));
        typeText(&field(app), QString::fromUtf16(u"\u1820\u1821"));
        app.search().show();
        app.search().updateKeyword(QStringLiteral("\u6587\u5B57"), app.editor().text().toString());
        ASSERT_TRUE(app.editor().save());
        field(app).repaint();
    }

    static QByteArray savedBytes(SarnelApp& app) {
        QFile file(*app.editor().document().filePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    WorkFolder m_dir;  // saved in place, without a dialog
    const QString m_text = longMongolianText(700'000);
};

TEST_F(LongDocumentTest, WorkDoneWhileTheDocumentIsLaidOutEndsAsWorkDoneAfterwards) {
    const auto during = open(QStringLiteral("during.txt"));
    ASSERT_TRUE(during);
    ASSERT_TRUE(field(*during).isLayingOut());
    work(*during);
    ASSERT_TRUE(finishLayout(*during));
    EXPECT_TRUE(during->homeScreen()->statusBar()->layoutProgressText().isEmpty());

    const auto after = open(QStringLiteral("after.txt"));
    ASSERT_TRUE(after);
    ASSERT_TRUE(finishLayout(*after));
    work(*after);
    ASSERT_TRUE(finishLayout(*after));

    EXPECT_EQ(during->editor().text(), after->editor().text());
    EXPECT_EQ(savedBytes(*during), after->editor().text().toString().toUtf8());
    EXPECT_EQ(savedBytes(*during), savedBytes(*after));
    EXPECT_EQ(during->search().matches().size(), after->search().matches().size());
    const auto lines = [](SarnelApp& app) {
        std::vector<std::pair<int, int>> ends;
        for (const MongolLineSummary& line : field(app).renderEditable().textPainter().lineSummaries()) {
            ends.emplace_back(line.start, line.end);
        }
        return ends;
    };
    EXPECT_EQ(lines(*during), lines(*after));
    EXPECT_EQ(field(*during).renderEditable().getLocalRectForCaret({12}),
              field(*after).renderEditable().getLocalRectForCaret({12}));
}

// The counts of a long document just opened come from the background: the
// first paint does not wait for them, and what is typed meanwhile is in them.
TEST_F(LongDocumentTest, TheCountsOfALongDocumentComeWhenReadyWithWhatWasTypedMeanwhile) {
    const auto app = open(QStringLiteral("counted.txt"));
    ASSERT_TRUE(app);
    StatusBar& status = *app->homeScreen()->statusBar();
    if (status.isCounting()) {
        EXPECT_TRUE(status.statsText().contains(QStringLiteral("…")));
    }
    field(*app).setFocus();
    app->editor().controller()->setSelection(TextSelection::collapsed(5));
    typeText(&field(*app), QString::fromUtf16(u"ᠠ ᠡ\n"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !status.isCounting(); }, 60'000));
    EXPECT_EQ(status.stats(), SearchService::getTextStats(app->editor().text()));
    EXPECT_FALSE(status.statsText().contains(QStringLiteral("…")));
}

// Whether a long document is in Menksoft code shows at once when its start
// says so, and once it is counted when only its end does; an edit made
// before the count comes in is followed too. (The count comes in through the
// event loop, so the spies made before it runs see it.)
TEST(LongDocumentMenksoftTest, AMenksoftDocumentIsKnownByItsStartAndAnyOtherOnceCounted) {
    const QString plain = longMongolianText(700'000);
    EditorProvider atStart;
    atStart.controller()->setText(QString(QChar(0xE264)) + plain);
    EXPECT_TRUE(atStart.isMenksoftCode());

    EditorProvider atEnd;
    atEnd.controller()->setText(plain + QChar(0xE264));
    EXPECT_FALSE(atEnd.isMenksoftCode());
    QSignalSpy counted(&atEnd, &EditorProvider::changed);
    ASSERT_TRUE(counted.wait(60'000));
    EXPECT_TRUE(atEnd.isMenksoftCode());

    EditorProvider removed;
    removed.controller()->setText(plain + QChar(0xE264));
    const int unit = int(plain.size());
    removed.controller()->setValue(removed.controller()->value().replaced({unit, unit + 1}, QString()));
    QSignalSpy recounted(&removed, &EditorProvider::changed);
    ASSERT_TRUE(recounted.wait(60'000));
    EXPECT_FALSE(removed.isMenksoftCode());
}

TEST_F(LongDocumentTest, TheStatusBarShowsHowFarTheLayoutIs) {
    const auto app = open(QStringLiteral("book.txt"));
    ASSERT_TRUE(app);
    ASSERT_TRUE(field(*app).isLayingOut());
    StatusBar& status = *app->homeScreen()->statusBar();
    QDeadlineTimer deadline(120'000);
    while (status.layoutProgressText().isEmpty() && field(*app).isLayingOut() && !deadline.hasExpired()) {
        QTest::qWait(20);
    }
    if (field(*app).isLayingOut()) {
        EXPECT_TRUE(status.layoutProgressText().startsWith(QStringLiteral("正在排版 ")));
    }
    ASSERT_TRUE(finishLayout(*app));
    EXPECT_TRUE(status.layoutProgressText().isEmpty());
}

// Scrolled to the end while the rest is laid out, the window shows the end
// measured at its next paint, not blank until the background gets there (no
// events are processed in between, so none of the background's work arrives).
TEST_F(LongDocumentTest, ScrollingFarWhileTheDocumentIsLaidOutShowsTheTextThereAtTheNextPaint) {
    const auto app = open(QStringLiteral("book.txt"));
    ASSERT_TRUE(app);
    ASSERT_TRUE(field(*app).isLayingOut());
    MongolTextPainter& painter = field(*app).renderEditable().textPainter();
    const int nearEnd = int(m_text.size()) - 500;
    ASSERT_TRUE(painter.isEstimatedAt(nearEnd));

    QScrollBar* bar = app->homeScreen()->editorView()->editArea()->horizontalScrollBar();
    bar->setValue(bar->maximum());
    const QRect shown = field(*app).visibleRegion().boundingRect();
    ASSERT_FALSE(shown.isEmpty());
    field(*app).repaint(shown);
    field(*app).repaint(shown);
    EXPECT_FALSE(painter.isEstimatedAt(nearEnd));
    ASSERT_TRUE(finishLayout(*app));
}

TEST_F(LongDocumentTest, ClosingTheWindowWhileTheDocumentIsLaidOutEndsAtOnce) {
    auto app = open(QStringLiteral("book.txt"));
    ASSERT_TRUE(app);
    ASSERT_TRUE(field(*app).isLayingOut());
    app->window()->close();
    app.reset();
    QTest::qWait(50);
}

}  // namespace

}  // namespace sarnel
