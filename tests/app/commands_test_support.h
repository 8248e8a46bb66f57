#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPrinter>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/providers/settings_provider.h"
#include "app/sarnel_app.h"
#include "app/screens/app_commands.h"
#include "app/screens/home_screen.h"
#include "app/services/print_service.h"
#include "app/services/url_opener.h"
#include "app/views/dialogs/dialog_service.h"
#include "app/views/message_bar.h"
#include "app/views/snackbar.h"
#include "app/views/toolbar/command_menu.h"
#include "app/views/toolbar/desktop_menu_bar.h"
#include "app/views/toolbar/mobile_toolbar.h"
#include "app_test_support.h"
#include "common/recording_progress.h"
#include "file_test_support.h"

namespace sarnel {

// Dialogs answered by the test.
class FakeDialogService : public DialogService {
public:
    std::optional<bool> unsavedAnswer;     // the unsaved-changes dialog's answer; nothing is cancel
    std::optional<QString> fontAnswer;     // the font picker's answer
    bool overwriteAnswer = false;          // whether to save over a file changed on disk
    std::optional<bool> recoveryAnswer;    // recover, discard, or nothing to decide later
    bool deleteUnreadableAnswer = false;   // whether to delete a journal that cannot be read
    std::optional<PageSetup> pageSetupAnswer = PageSetup();  // the export dialog's answer
    std::optional<PageSetup> proposedPageSetup;               // what the export dialog showed last
    bool replacementsAnswer = true;        // whether to save replacement characters
    std::function<void()> whileShown;      // what happens while a dialog is on screen

    int unsavedAsked = 0;
    int aboutShown = 0;
    int donationShown = 0;
    int fontPickerShown = 0;
    int replacementsAsked = 0;
    QString pickerEffectiveFont;
    bool pickerMenksoft = false;
    QStringList overwriteAsked;  // the file names asked about
    QStringList recoveryAsked;
    QStringList unreadableAsked;  // "<journal>: <reason>" of each unreadable journal told of

    std::optional<bool> askUnsavedChanges() override {
        ++unsavedAsked;
        if (whileShown) whileShown();
        return unsavedAnswer;
    }
    void showAbout() override {
        ++aboutShown;
        if (whileShown) whileShown();
    }
    void showDonation() override {
        ++donationShown;
        if (whileShown) whileShown();
    }
    std::optional<QString> pickFont(const QString& effectiveFont, bool isMenksoftCode) override {
        ++fontPickerShown;
        pickerEffectiveFont = effectiveFont;
        pickerMenksoft = isMenksoftCode;
        return fontAnswer;
    }
    bool askOverwriteChangedFile(const QString& fileName) override {
        overwriteAsked << fileName;
        if (whileShown) whileShown();
        return overwriteAnswer;
    }
    std::optional<bool> askRecovery(const QString& fileName, const QDateTime&) override {
        recoveryAsked << fileName;
        if (whileShown) whileShown();
        return recoveryAnswer;
    }
    bool askToDeleteUnreadableJournal(const QString& journal, const QString& reason, const QDateTime&) override {
        unreadableAsked << journal + QStringLiteral(": ") + reason;
        if (whileShown) whileShown();
        return deleteUnreadableAnswer;
    }
    std::optional<PageSetup> askPageSetup(const PageSetup& proposed) override {
        proposedPageSetup = proposed;
        if (whileShown) whileShown();
        return pageSetupAnswer;
    }
    bool confirmWritingReplacements() override {
        ++replacementsAsked;
        if (whileShown) whileShown();
        return replacementsAnswer;
    }

    // The progress of pages being drawn. They are drawn on a thread of their
    // own, as the editor draws them, while whileShown() runs on this one; the
    // person cancels before page `cancelBeforePage` (from 0) when it is set.
    std::optional<int> cancelBeforePage;
    QString progressTitle;
    QString progressLabel;
    std::vector<int> pagesDrawn;  // as the work told them
    int pageCount = 0;

    void runWithPageProgress(const QString& title, const QString& pageLabel,
                             const std::function<void(PageProgress&)>& work) override {
        progressTitle = title;
        progressLabel = pageLabel;
        RecordingProgress progress(cancelBeforePage);
        std::thread drawing([&] { work(progress); });
        if (whileShown) whileShown();
        drawing.join();
        pagesDrawn = progress.pages;
        pageCount = progress.count;
    }
};

// Records the addresses it is asked to open.
class FakeUrlOpener : public UrlOpener {
public:
    QList<QUrl> opened;
    void open(const QUrl& url) override { opened << url; }
};

// The print dialog and preview answered by the test: the dialog prints to a
// PDF file on the paper and margins the test chose.
class FakePrintService : public PrintService {
public:
    std::optional<QString> pdfPath;  // where to print; nothing cancels the dialog
    std::optional<QPageSize> paper;
    std::optional<QMarginsF> marginsMm;

    int asked = 0;
    int previews = 0;
    QPageLayout shownLayout;  // the printer's paper and margins as the dialog opened
    QString docName;

    bool askToPrint(QPrinter& printer) override {
        ++asked;
        shownLayout = printer.pageLayout();
        docName = printer.docName();
        if (!pdfPath) return false;
        printTo(printer, *pdfPath);
        return true;
    }
    void preview(QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
        ++previews;
        if (!pdfPath) return;
        printTo(printer, *pdfPath);
        paint(printer);
    }

private:
    void printTo(QPrinter& printer, const QString& path) const {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (paper) printer.setPageSize(*paper);
        if (marginsMm) printer.setPageMargins(*marginsMm, QPageLayout::Millimeter);
    }
};

// The editor with its window on screen, its dialogs, file dialogs, sharing
// and web links answered by the test, and a work folder for files.
class CommandsFixture : public ::testing::Test {
protected:
    static constexpr int kDesktopWidth = 900;
    static constexpr int kNarrowWidth = 500;

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        startApp();
        resizeTo(kDesktopWidth);
        m_app->show();
        m_app->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_app->window()));
    }

    void TearDown() override { m_app.reset(); }

    // Starts the editor anew, as a person starts it again, with its settings
    // and journals in the work folder; not yet shown.
    void startApp() {
        m_app.reset();
        m_app = std::make_unique<SarnelApp>(m_dir.filePath("settings.ini"), journalFolder());
        ASSERT_TRUE(settingsLoaded(*m_app));
        auto dialogs = std::make_unique<FakeDialogService>();
        m_dialogs = dialogs.get();
        m_app->commands().setDialogService(std::move(dialogs));
        auto opener = std::make_unique<FakeUrlOpener>();
        m_opener = opener.get();
        m_app->commands().setUrlOpener(std::move(opener));
        m_app->commands().setWebLinks({"http://ime.example.com/download", "http://oyun.example.com/",
                                       "https://tools.example.com/"});
        auto printing = std::make_unique<FakePrintService>();
        m_printing = printing.get();
        m_app->commands().setPrintService(std::move(printing));
        auto files = std::make_unique<FakeFileDialogService>();
        m_files = files.get();
        editor().setFileDialogService(std::move(files));
        auto share = std::make_unique<FakeShareService>();
        m_share = share.get();
        editor().setShareService(std::move(share));
    }

    QString journalFolder() const { return m_dir.filePath("recovery"); }

    EditorProvider& editor() { return m_app->editor(); }
    SettingsProvider& settings() { return m_app->settings(); }
    HomeScreen& home() { return *m_app->homeScreen(); }
    QString message() { return home().snackbar()->message(); }

    void resizeTo(int width) {
        m_app->window()->resize(width, 600);
        QApplication::processEvents();
    }

    // Types `text` as the field would: a new value with the caret at its end.
    void type(const QString& text) {
        editor().controller()->setValue(TextEditingValue(text, TextSelection::collapsed(int(text.size()))));
    }

    // Exports the document as pictures into a folder that is not there,
    // which shows a floating failure message.
    void failAnExport() {
        m_files->chosenPath = m_dir.filePath("missing/pages.png");
        choose(home().menuBar()->isVisible() ? home().menuBar()->fileMenu() : home().toolbar()->menu(), "export_image");
    }

    // A file of the work folder holding `content`.
    QString file(const QString& name, const QByteArray& content) { return m_dir.write(name, content); }

    // Opens `menu` as it opens on screen (built from the current state) and
    // returns the item of command `id`; null when the menu has none.
    static QAction* item(QMenu* menu, const QString& id) {
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        for (QAction* action : menu->actions()) {
            if (commandId(action) == id) return action;
        }
        return nullptr;
    }

    // Clicks the item of command `id` in `menu` and lets the command run.
    static void choose(QMenu* menu, const QString& id) {
        QAction* action = item(menu, id);
        ASSERT_NE(action, nullptr) << id.toStdString();
        ASSERT_TRUE(action->isEnabled()) << id.toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QApplication::processEvents();
        EXPECT_FALSE(menu->isVisible());
    }

    // Presses Control (or Meta) with `key` where the focus is.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_app->window();
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }

    WorkFolder m_dir;
    std::unique_ptr<SarnelApp> m_app;
    FakeDialogService* m_dialogs = nullptr;
    FakeUrlOpener* m_opener = nullptr;
    FakeFileDialogService* m_files = nullptr;
    FakeShareService* m_share = nullptr;
    FakePrintService* m_printing = nullptr;
};

}  // namespace sarnel
