// The status bar: its items, their colours and how they wrap.
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <map>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/services/search_service.h"
#include "app/views/status_bar.h"
#include "app_test_support.h"
#include "file_test_support.h"

namespace sarnel {

namespace {

// Gathers the regions `widget` is painted in while it lives.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintedRegion() override { m_widget->removeEventFilter(this); }
    const QRegion& region() const { return m_region; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_widget && event->type() == QEvent::Paint) m_region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget* m_widget;
    QRegion m_region;
};

// A fresh editor and a bar built on it for each test, with no window around them, so the test
// itself sets the bar's width.
class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_bar.resize(900, m_bar.heightForWidth(900));
        m_bar.show();
    }

    // The child of the bar whose accessible name is `text`.
    QWidget* item(const QString& text) const {
        for (QWidget* child : m_bar.findChildren<QWidget*>()) {
            if (child->accessibleName() == text) return child;
        }
        return nullptr;
    }

    // The colour in the middle of the badge's left padding.
    QRgb badgeBackground() {
        // The lookup goes by the badge's current text, so it still finds the badge after a
        // conversion has changed it. Without a badge the result is 0, a fully transparent pixel.
        QWidget* badge = item(m_bar.badgeText());
        if (!badge) return 0;
        const QImage image = badge->grab().toImage();
        return image.pixel(3, image.height() / 2);
    }

    // Declared before m_bar, which is built from it: members are destroyed in reverse order, so
    // the bar goes first.
    EditorProvider m_editor;
    StatusBar m_bar{m_editor};
};

TEST_F(StatusBarTest, ShowsEncodingBadgeAndCounts) {
    EXPECT_EQ(m_bar.encodingText(), QStringLiteral("UTF-8"));
    EXPECT_EQ(m_bar.badgeText(), QStringLiteral("标准编码"));
    EXPECT_EQ(m_bar.statsText(), QStringLiteral("字符: 0 词数: 0 行: 1"));
    EXPECT_FALSE(m_bar.showsModified());
}

TEST_F(StatusBarTest, CountsFollowAnEditInTheMiddle) {
    m_editor.setText(QStringLiteral(u"\u182E\u1823\u1829 \u182D\u1823\u182F\n\u1828\u1821"));
    EXPECT_EQ(m_bar.statsText(), QStringLiteral("字符: 8 词数: 3 行: 2"));
    EXPECT_TRUE(m_bar.showsModified());

    // A space typed inside the second word splits it.
    HighlightTextEditingController& controller = *m_editor.controller();
    QString text = controller.text().toString();
    controller.setText(text.insert(5, QLatin1Char(' ')));
    EXPECT_EQ(m_bar.statsText(), QStringLiteral("字符: 8 词数: 4 行: 2"));
    // Deleting the line feed joins the last two words.
    text = controller.text().toString();
    controller.setText(text.remove(text.indexOf(QLatin1Char('\n')), 1));
    EXPECT_EQ(m_bar.statsText(), QStringLiteral("字符: 8 词数: 3 行: 1"));
    EXPECT_EQ(m_bar.stats(), SearchService::getTextStats(controller.text()));

    m_editor.newDocument();
    EXPECT_EQ(m_bar.statsText(), QStringLiteral("字符: 0 词数: 0 行: 1"));
    EXPECT_FALSE(m_bar.showsModified());
}

// An item that goes takes the divider before it along: the bar paints again
// where the divider was (before, it stayed on screen after a save hid the
// modified mark and the notice).
TEST_F(StatusBarTest, ADividerGoesWithTheItemAfterIt) {
    m_editor.setText(QStringLiteral("x"));
    QApplication::processEvents();
    ASSERT_TRUE(m_bar.showsModified());
    QWidget* caret = item(m_bar.caretPlaceText());
    ASSERT_NE(caret, nullptr);
    const QPoint divider(caret->geometry().right() + 13, caret->geometry().center().y());
    const PaintedRegion painted(&m_bar);
    m_editor.newDocument();
    QApplication::processEvents();
    ASSERT_FALSE(m_bar.showsModified());
    EXPECT_TRUE(painted.region().contains(divider));
}

// The caret's hard line and column follow every move and every edit.
TEST_F(StatusBarTest, ShowsWhereTheCaretIs) {
    EXPECT_EQ(m_bar.caretPlaceText(), QStringLiteral("第 1 行，第 1 列"));
    HighlightTextEditingController& controller = *m_editor.controller();
    controller.setValue(TextEditingValue("ab\ncd\n\nef", TextSelection::collapsed(4)));
    EXPECT_EQ(m_bar.caretPlaceText(), QStringLiteral("第 2 行，第 2 列"));
    controller.setSelection(TextSelection::collapsed(9));
    EXPECT_EQ(m_bar.caretPlaceText(), QStringLiteral("第 4 行，第 3 列"));
    // A selection shows where its moving end is.
    controller.setSelection(TextSelection{9, 6});
    EXPECT_EQ(m_bar.caretPlaceText(), QStringLiteral("第 3 行，第 1 列"));
    // A line feed typed before the caret moves it down a line.
    controller.setValue(TextEditingValue("a\nb\ncd\n\nef", TextSelection::collapsed(10)));
    EXPECT_EQ(m_bar.caretPlaceText(), QStringLiteral("第 5 行，第 3 列"));
    m_editor.newDocument();
    EXPECT_EQ(m_bar.caretPlaceText(), QStringLiteral("第 1 行，第 1 列"));
}

TEST_F(StatusBarTest, BadgeTurnsToMenksoftAtOnceAfterAConversion) {
    const ColorScheme& scheme = themeOf(&m_bar).colorScheme;
    // The badge is painted over the bar's own colour.
    const auto over = [&](QColor colour) {
        // Painting on a single pixel leaves the blending to QPainter, so a translucent colour is
        // compared as it looks on the bar. The painter is a temporary and ends with its statement,
        // before the pixel is read.
        QImage image(1, 1, QImage::Format_ARGB32);
        image.fill(AppTheme::statusBarColor(themeOf(&m_bar).brightness));
        QPainter(&image).fillRect(0, 0, 1, 1, colour);
        return image.pixel(0, 0);
    };
    m_editor.setText(QStringLiteral(u"\u182E\u1823\u1829\u182D\u1823\u182F"));
    EXPECT_EQ(badgeBackground(), over(scheme.primaryContainer));

    m_editor.convertToMenksoft();
    EXPECT_EQ(m_bar.badgeText(), QStringLiteral("蒙科立编码"));
    EXPECT_EQ(badgeBackground(), over(scheme.tertiaryContainer));
    EXPECT_EQ(m_bar.encodingText(), QStringLiteral("UTF-8"));  // until the next save

    m_editor.undo();
    EXPECT_EQ(m_bar.badgeText(), QStringLiteral("标准编码"));
    EXPECT_EQ(badgeBackground(), over(scheme.primaryContainer));
}

TEST_F(StatusBarTest, ItemsWrapOntoFurtherRowsWhenNarrow) {
    m_editor.setText(QStringLiteral("x").repeated(123456));  // modified: all six items show
    QApplication::processEvents();
    const int oneRow = m_bar.heightForWidth(900);
    EXPECT_EQ(m_bar.rowCount(), 1);

    m_bar.resize(260, m_bar.heightForWidth(260));
    QApplication::processEvents();
    EXPECT_GE(m_bar.rowCount(), 2);
    EXPECT_GT(m_bar.height(), oneRow);
    // Every row starts at the left margin, no item leaves the bar, and the
    // rows lie at least 4 pixels apart.
    std::map<int, QRect> rows;  // by top: the row's extent
    for (QWidget* child : m_bar.findChildren<QWidget*>()) {
        if (child->isHidden()) continue;
        // QRect::right() is left + width - 1, so in a bar 260 wide the last column an item may
        // reach is 248.
        EXPECT_LE(child->geometry().right(), m_bar.width() - 12);
        const int centre = child->geometry().center().y();
        // Items in one row can differ in height, and so in top; rows are therefore told apart by
        // their vertical centres, with one pixel allowed for rounding.
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
            return std::abs(r.second.center().y() - centre) <= 1;
        });
        if (row == rows.end()) {
            rows[child->y()] = child->geometry();
        } else {
            row->second = row->second.united(child->geometry());
        }
    }
    ASSERT_EQ(int(rows.size()), m_bar.rowCount());
    for (const auto& [top, extent] : rows) EXPECT_EQ(extent.left(), 12);
    // The map is ordered by top, so these are the two uppermost rows. bottom() is the last pixel
    // inside a row, hence the extra - 1: a row ending at 19 and the next starting at 24 leave 4
    // pixels free.
    EXPECT_GE(std::next(rows.begin())->second.top() - rows.begin()->second.bottom() - 1, 4);
}

TEST(StatusBarInWindow, TakesTheHeightItsRowsNeedInANarrowWindow) {
    QTemporaryDir dir;
    SarnelApp app(dir.filePath("settings.ini"));
    ASSERT_TRUE(settingsLoaded(app));
    app.show();
    app.editor().setText(QStringLiteral("x"));
    app.window()->resize(1000, 600);
    QApplication::processEvents();
    StatusBar& bar = *app.homeScreen()->statusBar();
    const int wide = bar.height();
    EXPECT_EQ(bar.rowCount(), 1);

    app.window()->resize(320, 600);
    QApplication::processEvents();
    EXPECT_GE(bar.rowCount(), 2);
    // Here the window's layout sets the height, which must cover what the bar's real width calls
    // for.
    EXPECT_GE(bar.height(), bar.heightForWidth(bar.width()));
    EXPECT_GT(bar.height(), wide);
}

// The status bar shows the editor's notice about the last opened file.
TEST(StatusBarFileNotice, ShowsWhatTheEditorSaysAboutTheOpenedFile) {
    WorkFolder folder;
    ASSERT_TRUE(folder.isValid());
    EditorProvider editor;
    StatusBar bar(editor);
    EXPECT_TRUE(bar.fileNoticeText().isEmpty());
    // FF FE marks UTF-16 LE, and 00 D8 is then the unit D800, a surrogate without a partner. The
    // length is given because the literal contains a zero byte.
    ASSERT_TRUE(editor.openFilePath(folder.write("odd.txt", QByteArray("\xFF\xFE\x00\xD8", 4))));
    EXPECT_EQ(bar.fileNoticeText(), editor.fileNotice());
    EXPECT_FALSE(bar.fileNoticeText().isEmpty());
    editor.newDocument();
    EXPECT_TRUE(bar.fileNoticeText().isEmpty());
    editor.dispose();
}

}  // namespace

}  // namespace sarnel
