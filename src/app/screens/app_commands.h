#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class DialogService;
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

    static inline const QString exportedMessage = QStringLiteral("已导出图片：%1");
    static inline const QString exportFailedMessage = QStringLiteral("导出图片失败：%1");

    // `window` is where the dialogs open.
    AppCommands(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search, QWidget* window,
                QObject* parent = nullptr);
    ~AppCommands() override;

    void setDialogService(std::unique_ptr<DialogService> dialogs);
    DialogService& dialogs() const { return *m_dialogs; }
    void setUrlOpener(std::unique_ptr<UrlOpener> opener);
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

    // The dispatchers. A save that fails says why wherever it started (the
    // editor announces it), and a cancelled save dialog says nothing.
    void handleShortcut(const QString& id);
    void handleFileAction(const QString& id);
    void handleEditAction(const QString& id);
    void handleViewAction(const QString& id);
    void handleHelpAction(const QString& id);
    void handleToolbarAction(const QString& id);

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
    void launchUrl(const QString& id);
    // Writes the document as pictures where the user chooses and says how it went.
    void exportPages();
    void pickFont();
    // Takes the keyboard focus from the field that has it.
    static void unfocus();

    EditorProvider& m_editor;
    SettingsProvider& m_settings;
    SearchProvider& m_search;
    std::unique_ptr<DialogService> m_dialogs;
    std::unique_ptr<UrlOpener> m_urlOpener;
    WebLinks m_links;
};
