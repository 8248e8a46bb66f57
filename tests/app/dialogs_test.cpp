/*
 * Drives the modal dialogs with simulated mouse and key events in a shown window, and checks the
 * QR encoder and painter apart from it. A dialog test passes a newly created overlay to the
 * fixture's open(), presses something, then looks at whether the overlay is still visible and
 * which number it answered with. What that number means is left to the dialog class, so the tests
 * pass it through functions such as answerOf() or families(). The fixture keeps the overlay alive
 * after it has closed, which lets a test still read its widgets until the next open() replaces it.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "app/views/dialogs/about_dialog.h"
#include "app/views/dialogs/alert_dialog.h"
#include "app/views/dialogs/donation_dialog.h"
#include "app/views/dialogs/export_pages_dialog.h"
#include "app/views/dialogs/font_picker_sheet.h"
#include "app/views/dialogs/modal_overlay.h"
#include "app/views/dialogs/qr_code.h"
#include "app/views/dialogs/unsaved_dialog.h"

namespace sarnel {

namespace {

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window.resize(800, 600);
        m_window.show();
        m_window.activateWindow();
        // Key presses go to QApplication::focusWidget(), which is null as long as no window of the
        // program is active. A failed ASSERT in SetUp keeps the test body from running at all.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // Opens `overlay` and records its answer.
    void open(ModalOverlay* overlay) {
        // The caller has already built the new overlay by now, so the old one is deleted after its
        // successor exists. m_answer is not cleared here: a test that opens several dialogs and
        // expects the same answer twice has to reset it itself.
        m_overlay.reset(overlay);
        // The answer arrives through the signal, so an empty m_answer means that the dialog has
        // not finished yet.
        QObject::connect(overlay, &ModalOverlay::finished, [this](int answer) { m_answer = answer; });
        overlay->open();
        QApplication::processEvents();
    }

    // Finds a widget by its object name at any depth, or gives null. The type counts too: looking
    // for a QPushButton misses another kind of widget with the same name, hence child<QWidget>
    // where only the presence matters.
    template <typename T = QPushButton>
    T* child(const char* name) {
        return m_overlay->findChild<T*>(name);
    }

    // The point is in the overlay's own coordinates, close to its top left corner, where the tests
    // count on no dialog content reaching.
    void pressOutside() { QTest::mouseClick(m_overlay.get(), Qt::LeftButton, {}, QPoint(5, 5)); }
    // Sent to the focused widget, as a real key would be, so the dialog must hold the focus for
    // this to close it.
    void pressEscape() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }
    bool isOpen() const { return m_overlay->isVisible(); }

    // Declared before m_overlay and so destroyed after it: the dialogs are made for this window,
    // and the overlay has to be deleted while the window still exists.
    QWidget m_window;
    std::unique_ptr<ModalOverlay> m_overlay;
    std::optional<int> m_answer;
};

}  // namespace

TEST_F(DialogsTest, UnsavedDialogButtonsGiveTheirAnswers) {
    struct Row {
        const char* button;
        QString label;
        std::optional<bool> answer;
    };
    // Cancelling is an answer as well: finished() is emitted with a number, and answerOf() turns
    // that into nullopt, apart from false for discarding. As the three rows expect different
    // values, an answer left from the row before would not match.
    for (const Row& row : {Row{"cancel", "取消", std::nullopt}, Row{"discard", "不保存", false}, Row{"save", "保存", true}}) {
        open(UnsavedDialog::create(&m_window));
        ASSERT_NE(child(row.button), nullptr);
        EXPECT_EQ(child(row.button)->text(), row.label);
        QTest::mouseClick(child(row.button), Qt::LeftButton);
        EXPECT_FALSE(isOpen());
        ASSERT_TRUE(m_answer.has_value());
        EXPECT_EQ(UnsavedDialog::answerOf(*m_answer), row.answer) << row.button;
    }
}

// A long message gets the height its lines take at the dialog's own width:
// no ink is cut off at its top or bottom edge. Before, the height was asked
// for the wider width the text would like, and the first and last lines of a
// long Chinese message were cut off.
TEST_F(DialogsTest, ALongChineseMessageIsShownWhole) {
    const QString message = QStringLiteral("Sarnel 上次没有正常退出，留下了未保存的文本（最后记录于 2024-05-01 09:30:00），"
                                           "但恢复文件无法读取：文件已损坏。文件保留在“/home/u/.local/share/Sarnel/recovery/"
                                           "0123456789abcdef.journal”，下次启动时会再试。");
    open(AlertDialog::create(&m_window, QStringLiteral("LongDialog"), QStringLiteral("无法恢复未保存的文本"), message,
                             {{QStringLiteral("保留"), QStringLiteral("keep"), AlertButton::Style::filled, 1}}, 0));
    QLabel* shown = nullptr;
    // The label is found by its full text, so a message that was shortened or split over several
    // labels would leave `shown` null.
    for (QLabel* label : m_overlay->findChildren<QLabel*>()) {
        if (label->text() == message) shown = label;
    }
    ASSERT_NE(shown, nullptr);
    const QImage image = shown->grab().toImage();
    // The background is sampled at the right edge, halfway down, and a pixel of any other colour
    // counts as ink. For an image 120 pixels high the loop looks at rows 0 and 119, where a glyph
    // that was cut through would leave some.
    const QRgb background = image.pixel(image.width() - 1, image.height() / 2);
    for (const int row : {0, image.height() - 1}) {
        int ink = 0;
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, row) != background ? 1 : 0;
        EXPECT_EQ(ink, 0) << "row " << row << " of " << image.height();
    }
}

TEST_F(DialogsTest, UnsavedDialogIgnoresPressesOutsideAndEscapeGivesNoAnswer) {
    open(UnsavedDialog::create(&m_window));
    EXPECT_FALSE(m_overlay->isBarrierDismissible());
    const QStringList texts = [&] {
        QStringList list;
        for (QLabel* label : m_overlay->findChildren<QLabel*>()) list << label->text();
        return list;
    }();
    EXPECT_TRUE(texts.contains("文档未保存"));
    EXPECT_TRUE(texts.contains("当前文档有未保存的修改，是否保存？"));
    EXPECT_EQ(QApplication::focusWidget(), child("save"));  // Enter saves

    pressOutside();
    EXPECT_TRUE(isOpen());
    EXPECT_FALSE(m_answer.has_value());
    pressEscape();
    EXPECT_FALSE(isOpen());
    // Escape does emit an answer, unlike the press outside above, and it reads the same as the
    // cancel button's.
    EXPECT_EQ(UnsavedDialog::answerOf(*m_answer), std::nullopt);
}

TEST_F(DialogsTest, EnterPressesTheFocusedButtonOfTheUnsavedDialog) {
    struct Row {
        Qt::Key key;
        int backtabs;  // from the save button the dialog starts on
        std::optional<bool> answer;
    };
    for (const Row& row : {Row{Qt::Key_Return, 0, true}, Row{Qt::Key_Enter, 0, true}, Row{Qt::Key_Return, 1, false},
                           Row{Qt::Key_Return, 2, std::nullopt}}) {
        // The first two rows both expect true, so without the reset the answer to Return would
        // pass for the answer to Enter.
        m_answer.reset();
        open(UnsavedDialog::create(&m_window));
        // Going backwards from the save button, one step reaches discard and two reach cancel, as
        // the expected answers show. The focus widget is asked for anew each time because it
        // changes with the key.
        for (int i = 0; i < row.backtabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), row.key);
        EXPECT_FALSE(isOpen()) << row.backtabs;
        ASSERT_TRUE(m_answer.has_value()) << row.backtabs;
        EXPECT_EQ(UnsavedDialog::answerOf(*m_answer), row.answer) << row.backtabs;
    }
}

TEST_F(DialogsTest, TabStaysInsideTheDialog) {
    // A button outside the overlay that can take the focus. Without it Tab would have nowhere else
    // to go and the test could not fail.
    QPushButton behind("behind", &m_window);
    behind.show();
    open(UnsavedDialog::create(&m_window));
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(m_overlay->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST_F(DialogsTest, FocusReturnsWhereItWasAfterTheDialog) {
    QPushButton behind("behind", &m_window);
    behind.show();
    // Must have the focus before the dialog opens, since that is the widget the focus is expected
    // to return to.
    behind.setFocus();
    open(AboutDialog::create(&m_window));
    EXPECT_NE(QApplication::focusWidget(), &behind);
    pressEscape();
    EXPECT_EQ(QApplication::focusWidget(), &behind);
}

TEST_F(DialogsTest, AboutDialogClosesOnItsButtonOrOutside) {
    open(AboutDialog::create(&m_window));
    QStringList texts;
    for (QLabel* label : m_overlay->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains("Sarnel"));
    EXPECT_TRUE(texts.contains("Version 1.0.0"));
    EXPECT_EQ(child("ok")->text(), "确定");
    pressOutside();
    EXPECT_FALSE(isOpen());

    open(AboutDialog::create(&m_window));
    QTest::mouseClick(child("ok"), Qt::LeftButton);
    EXPECT_FALSE(isOpen());
}

TEST_F(DialogsTest, DonationDialogShowsTheCodeOrAPlaceholder) {
    // An empty link stands for having nothing to encode: the placeholder is shown in place of the
    // code, never next to it.
    open(DonationDialog::create(&m_window, QString()));
    EXPECT_NE(child<QWidget>("placeholder"), nullptr);
    EXPECT_EQ(child<QWidget>("qrCode"), nullptr);
    EXPECT_EQ(m_overlay->content()->width(), DonationDialog::width);
    EXPECT_EQ(child("close")->text(), "关闭");
    QTest::mouseClick(child("close"), Qt::LeftButton);
    EXPECT_FALSE(isOpen());

    open(DonationDialog::create(&m_window, "https://pay.example.com/u/sarnel"));
    QWidget* code = child<QWidget>("qrCode");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->size(), QSize(200, 200));
    pressOutside();
    EXPECT_FALSE(isOpen());
}

// In a window lower than the dialog, the body scrolls while the header and the close button stay.
TEST_F(DialogsTest, DonationDialogBodyScrollsInALowWindow) {
    open(DonationDialog::create(&m_window, QString()));
    EXPECT_LE(m_overlay->content()->height(), DonationDialog::maxHeight);
    // The dialog is opened at 600 pixels and the window shrunk to 400 afterwards, so the overlay
    // has to follow a resize while it is open. Processing the events lets the new layout settle
    // before it is measured.
    m_window.resize(800, 400);
    QApplication::processEvents();
    QWidget* dialog = m_overlay->content();
    EXPECT_LE(dialog->geometry().bottom(), m_window.height());
    EXPECT_GE(dialog->geometry().top(), 0);
    auto* body = m_overlay->findChild<QScrollArea*>();
    ASSERT_NE(body, nullptr);
    // A maximum above 0 means that part of the body lies out of view and can be scrolled to.
    EXPECT_GT(body->verticalScrollBar()->maximum(), 0);
    QWidget* close = child("close");
    EXPECT_TRUE(dialog->rect().contains(close->geometry()));
    // Being inside the dialog would not be enough, as a layout short of room could have squeezed
    // the button flat.
    EXPECT_GT(close->height(), 30);
}

TEST_F(DialogsTest, FontPickerMarksTheEditorsFont) {
    struct Row {
        bool menksoft;
        QString effective;
        QStringList rows;
        QString marked;
    };
    for (const Row& row : {Row{false, "OyunAgulaTig", {"OyunHaraTig", "OyunAgulaTig"}, "OyunAgulaTig"},
                           Row{true, "MenksoftHara", {"OyunHaraTig", "OyunAgulaTig", "MenksoftHara"}, "MenksoftHara"}}) {
        open(FontPickerSheet::create(&m_window, row.effective, row.menksoft));
        QStringList shown;
        QStringList marked;
        // Looks at every button in the sheet, so the comparison below also fails on an extra
        // button or a changed order, not just on a missing font.
        for (QAbstractButton* button : m_overlay->findChildren<QAbstractButton*>()) {
            shown << button->objectName();
            if (button->property("marked").toBool()) marked << button->objectName();
        }
        EXPECT_EQ(shown, row.rows);
        EXPECT_EQ(marked, QStringList{row.marked});
        if (row.menksoft) {
            EXPECT_EQ(child<QAbstractButton>("MenksoftHara")->text(), "Menksoft Hara");
        }
        QTest::mouseClick(child<QAbstractButton>("OyunHaraTig"), Qt::LeftButton);
        EXPECT_FALSE(isOpen());
        // The answer is a place in the list that families() gives for the same `menksoft` flag.
        // With the other flag the number could mean another font.
        EXPECT_EQ(FontPickerSheet::families(row.menksoft).value(*m_answer), "OyunHaraTig");
    }
}

TEST_F(DialogsTest, FontPickerSlidesUpToTheBottomEdge) {
    open(FontPickerSheet::create(&m_window, "OyunHaraTig", false));
    QWidget* sheet = m_overlay->content();
    // The slide has just begun, and the 5 pixels allow for what it covered while open() processed
    // events: in a window 600 high the top must be at 595 or lower. At rest the bottom is 599,
    // because QRect::bottom() is the last row inside.
    EXPECT_GE(sheet->geometry().top(), m_window.height() - 5);  // starts below the edge
    // It stands on the bottom edge once it has slid up (later on a busy machine).
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->geometry().bottom() == m_window.height() - 1; }, 5000));
    EXPECT_EQ(sheet->width(), m_window.width());
    pressOutside();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(*m_answer, ModalOverlay::noAnswer);
}

TEST(QrCodeTest, EncodesTextIntoModules) {
    EXPECT_TRUE(QrCode::encode(QString()).isNull());
    const QrCode code = QrCode::encode("https://pay.example.com/u/sarnel");
    ASSERT_FALSE(code.isNull());
    EXPECT_EQ((code.size() - 21) % 4, 0);  // 21, 25, 29, ... modules per side
    // The three finder patterns: dark corners with a light ring inside.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{code.size() - 7, 0}, std::pair{0, code.size() - 7}}) {
        // A finder pattern is 7 modules wide. Offsets 0 and 6 lie on its dark frame, 1 on the
        // light ring and 3 in the dark centre. In a code of 25 modules the right-hand pattern
        // starts at x = 18.
        EXPECT_TRUE(code.isDark(x, y));
        EXPECT_TRUE(code.isDark(x + 6, y + 6));
        EXPECT_FALSE(code.isDark(x + 1, y + 1));
        EXPECT_TRUE(code.isDark(x + 3, y + 3));
    }
    // Too long for any QR code: no code rather than a failure.
    EXPECT_TRUE(QrCode::encode(QString(8000, QLatin1Char('x'))).isNull());
}

TEST(QrCodeTest, PaintsSharpModulesWithAQuietZone) {
    const QrCode code = QrCode::encode("sarnel");
    QImage image(200, 200, QImage::Format_RGB32);
    // Red appears nowhere in a code, so a quiet zone left unpainted cannot pass for white.
    image.fill(Qt::red);
    QPainter painter(&image);
    code.paint(painter, QRectF(0, 0, 200, 200));
    painter.end();
    // The 4 extra modules are a quiet zone of two on each side. With 21 modules a side, 200 / 25
    // gives 8 pixels a module, and the code starts at (200 - 168) / 2 = 16. Pixel 15 is then still
    // quiet zone, and pixel 24 is the start of module (1, 1). The division drops the remainder, so
    // modules stay whole pixels.
    const int module = 200 / (code.size() + 4);
    const int origin = (200 - module * code.size()) / 2;
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(origin, origin), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(origin - 1, origin), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(origin + module, origin + module), QColor(Qt::white));  // the finder's light ring
}

TEST_F(DialogsTest, ExportDialogShowsTheProposedPaperAndEnterInAFieldExportsTheChoice) {
    PageSetup proposed;
    proposed.paper = QPageSize(QPageSize::B5);
    proposed.marginMm = 15;
    proposed.dpi = 600;
    open(ExportPagesDialog::create(&m_window, proposed));
    auto* paper = child<QComboBox>("paper");
    auto* margin = child<QSpinBox>("margin");
    auto* dpi = child<QComboBox>("dpi");
    ASSERT_TRUE(paper && margin && dpi);
    QStringList papers;
    for (int i = 0; i < paper->count(); ++i) papers << paper->itemText(i);
    EXPECT_EQ(papers, (QStringList{"A4 (210 × 297 毫米)", "A5 (148 × 210 毫米)", "B5 (176 × 250 毫米)",
                                   "A3 (297 × 420 毫米)", "Letter (216 × 279 毫米)"}));
    // Read before anything is touched: the controls must give back exactly the setup they were
    // filled from.
    EXPECT_EQ(ExportPagesDialog::choiceOf(m_overlay.get()), proposed);
    EXPECT_EQ(QApplication::focusWidget(), paper);

    paper->setCurrentIndex(paper->findText("A3", Qt::MatchStartsWith));
    margin->setFocus();
    // Selecting the old number makes the typed "12" replace the 15 instead of being added to it.
    margin->selectAll();
    QTest::keyClicks(margin, "12");
    QTest::keyClick(margin, Qt::Key_Return);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(m_answer, ExportPagesDialog::exportPages);
    // The dialog is closed but not deleted, so its controls can still be read for the choice.
    const PageSetup chosen = ExportPagesDialog::choiceOf(m_overlay.get());
    EXPECT_EQ(chosen.paper.id(), QPageSize::A3);
    EXPECT_EQ(chosen.marginMm, 12);
    EXPECT_EQ(chosen.dpi, 600);

    open(ExportPagesDialog::create(&m_window, proposed));
    pressEscape();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(m_answer, ModalOverlay::noAnswer);
}

}  // namespace sarnel
