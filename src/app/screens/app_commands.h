#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "page_export/page_setup.h"
#include "vertical_text/base/text_style.h"

class DialogService;
class DocumentPrinter;
class PrintService;
class EditorProvider;
class SearchProvider;
class SettingsProvider;
class UrlOpener;
class QWidget;

// The addresses of the web links, by command id.
struct WebLinks {
    static inline const QStringList ids = {QStringLiteral("menksoft_ime"), QStringLiteral("oyun_ime"),
                                           QStringLiteral("other_tools")};

    QString menksoftIme;
    QString oyunIme;
    QString otherTools;

    // The addresses set by the build.
    static WebLinks fromBuild();
    // The address of a link command ("menksoft_ime", "oyun_ime", "other_tools"); empty for others.
    QString addressOf(const QString& id) const;
};

// The dispatchers of the application's commands, named by command ids: one
// for the keyboard shortcuts, one for each menu of the menu bar and one for the
// compact toolbar's menu. They differ in where the focus goes afterwards and
// in which failures they report. Every command that replaces the document
// first runs the unsaved-changes guard.
class AppCommands : public QObject {
    Q_OBJECT
public:
    static inline const QString recentPrefix = QStringLiteral("recent:");
    static inline const QString fontPrefix = QStringLiteral("font:");

    static inline const QString saveFailedMessage = QStringLiteral(
        u"\u182C\u1820\u1833\u1820\u182D\u1820\u182F\u1820\u182C\u1824 \u182A\u1826\u1832\u1826\u182D\u1821\u1833\u1826\u1822 (保存失败，请检查写入权限)");
    static inline const QString toolbarSaveFailedMessage = QStringLiteral(
        u"\u182C\u1820\u1833\u1820\u182D\u1820\u182F\u1820\u182C\u1824 \u182A\u1826\u1832\u1826\u182D\u1821\u1833\u1826\u1822 (保存失败)");
    static inline const QString exportedMessage = QStringLiteral("已导出图片：%1");
    static inline const QString exportFailedMessage = QStringLiteral("导出图片失败：%1");
    static inline const QString printedMessage = QStringLiteral("已打印：%1");
    static inline const QString printFailedMessage = QStringLiteral("打印失败：%1");
    static inline const QString saveAsFailedMessage = QStringLiteral(
        u"\u1825\u182A\u1821\u1837 \u182A\u1821\u1837 \u182C\u1820\u1833\u1820\u182D\u1820\u182F\u1820\u182C\u1824 \u182A\u1826\u1832\u1826\u182D\u1821\u1833\u1826\u1822 (另存为失败)");

    // `window` is where the dialogs open.
    AppCommands(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search, QWidget* window,
                QObject* parent = nullptr);
    ~AppCommands() override;

    void setDialogService(std::unique_ptr<DialogService> dialogs);
    void setUrlOpener(std::unique_ptr<UrlOpener> opener);
    void setPrintService(std::unique_ptr<PrintService> printing);
    void setWebLinks(const WebLinks& links) { m_links = links; }
    // True when the link command `id` has an address the platform can open.
    bool canOpenLink(const QString& id) const;

    // The unsaved-changes guard: true when the open document may be replaced,
    // asking the user first when it has unsaved changes.
    bool checkAndHandle();
    // Opens the file at `path` after the guard (a dropped file, a file named on
    // the command line) and adds it to the recent files; false when the guard
    // refused or the file could not be read.
    bool openPath(const QString& path);

    // The dispatchers. `bar` is the menu bar or toolbar the command came from:
    // failures are reported only while it is still on screen.
    void handleShortcut(const QString& id);
    void handleFileAction(const QString& id, const QWidget* bar);
    void handleEditAction(const QString& id);
    void handleViewAction(const QString& id);
    void handleHelpAction(const QString& id);
    void handleToolbarAction(const QString& id, const QWidget* bar);

signals:
    // A failure to show the user.
    void failed(const QString& message);
    // A plain notice to show the user.
    void notified(const QString& message);

private:
    void newDocument();
    void openWithDialog();
    void openRecent(const QString& path);
    void addRecentFile(const QString& path);
    // Saves or saves as, reporting a failure with `message` while `bar` is on screen.
    void save(bool saveAs, const QString& message, const QWidget* bar);
    void launchUrl(const QString& id);
    // Writes the document as pictures where the user chooses and says how it went.
    void exportPages();
    // The text as it would go on paper, in the light theme whatever the screen shows.
    TextStyle paperTextStyle() const;
    // Prints the document through the print dialog, or shows it in the print
    // preview, and says how printing went.
    void print();
    void printPreview();
    void pickFont();
    // Takes the keyboard focus from the field that has it.
    static void unfocus();

    EditorProvider& m_editor;
    SettingsProvider& m_settings;
    SearchProvider& m_search;
    std::unique_ptr<DialogService> m_dialogs;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<DocumentPrinter> m_printer;
    // The paper of the last export, proposed for the next.
    PageSetup m_pageSetup;
    WebLinks m_links;
};
