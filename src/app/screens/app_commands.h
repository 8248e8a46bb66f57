#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/models/command_table.h"
#include "page_export/page_setup.h"
#include "vertical_text/base/text_style.h"

class QWidget;

namespace sarnel {

class DialogService;
class DocumentPrinter;
class PrintService;
class EditorProvider;
class MongolEditableText;
class SearchProvider;
class SettingsProvider;
class UrlOpener;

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

// The application's commands: fills the command table that the menus, the
// compact toolbar and the shortcuts read, and carries out what its entries
// ask. Every command that replaces the document first runs the unsaved-changes
// guard.
class AppCommands : public QObject {
    Q_OBJECT
public:
    // What sharing says, in the interface's language: who took the file, or
    // that nothing did and where the copy is.
    static QString sharedByMailMessage(const QString& fileName);
    static QString sharedInFolderMessage(const QString& copy);
    static QString shareFailedMessage(const QString& copy);
    static QString shareNotWrittenMessage();
    static QString shareEmptyMessage();

    // `window` is where the dialogs open.
    AppCommands(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search, QWidget* window,
                QObject* parent = nullptr);
    ~AppCommands() override;

    void setDialogService(std::unique_ptr<DialogService> dialogs);
    DialogService& dialogs() const { return *m_dialogs; }
    void setUrlOpener(std::unique_ptr<UrlOpener> opener);
    void setPrintService(std::unique_ptr<PrintService> printing);
    void setWebLinks(const WebLinks& links) { m_links = links; }
    // The text field that cut, copy, paste, delete and select all work on.
    void setTextField(MongolEditableText* field);
    // True when the link command `id` has an address the platform can open.
    bool canOpenLink(const QString& id) const;

    // Every command, for the menus, the toolbar and the shortcuts.
    const CommandTable& table() const { return m_table; }
    // Runs command `id`, as the menus, the bars and the keys do.
    void run(const QString& id) const { m_table.run(id); }

    // The unsaved-changes guard: true when the open document may be replaced,
    // asking the user first when it has unsaved changes.
    bool checkAndHandle();
    // Opens the file at `path` after the guard (a dropped file, a file named on
    // the command line) and adds it to the recent files; false when the guard
    // refused or the file could not be read.
    bool openPath(const QString& path);
    // Remembers where the caret is in the open file, to come back there when
    // the file is opened again.
    void rememberCaretPlace();
    // Scrolls the text so that the caret shows.
    void revealCaret();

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
    // Puts the caret where it was when the opened file was last left.
    void restoreCaretPlace();
    void reopenWithEncoding(const QString& encoding);
    // Before a save: when the text holds replacement characters from an
    // undecodable file, asks whether to write them; false when the person
    // declined.
    bool mayWriteReplacements();
    // Saves or saves as. A failure says why wherever the save started (the
    // editor announces it); a cancelled save dialog says nothing.
    void save(bool saveAs);
    void launchUrl(const QString& id);
    // Writes the document as pictures where the user chooses and says how it went.
    void exportPages();
    // Hands a copy of the document to the desktop and says who took it.
    void share();
    // The text as it would go on paper, in the light theme whatever the screen shows.
    TextStyle paperTextStyle() const;
    // Prints the document through the print dialog, or shows it in the print
    // preview, and says how printing went.
    void print();
    void printPreview();
    void pickFont();
    // Shows the text in `family` and remembers it for the next start.
    void chooseFont(const QString& family);
    void fillTable();

    EditorProvider& m_editor;
    SettingsProvider& m_settings;
    SearchProvider& m_search;
    std::unique_ptr<DialogService> m_dialogs;
    std::unique_ptr<UrlOpener> m_urlOpener;
    std::unique_ptr<DocumentPrinter> m_printer;
    // The paper of the last export, proposed for the next.
    PageSetup m_pageSetup;
    WebLinks m_links;
    QPointer<QWidget> m_window;
    QPointer<MongolEditableText> m_field;
    CommandTable m_table;
};

}  // namespace sarnel
