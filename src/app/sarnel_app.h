#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/core/app_theme.h"
#include "app/core/desktop_brightness.h"
#include "app/services/interface_language.h"

class QSessionManager;
class QWidget;

namespace sarnel {

class AppCommands;
class DocumentJournal;
class SettingsProvider;
class EditorProvider;
class SearchProvider;
class HomeScreen;

// The root of the application: creates the three state holders (settings,
// editor, search, in this order), the commands, the window with the home
// screen, and keeps the theme in step with the stored theme mode and the
// interface's language with the chosen one (else the desktop's). The window
// is titled after the document, keeps its size and place across runs, and
// asks before unsaved text is lost by closing it or ending the session; the
// unsaved text is kept in a recovery journal meanwhile.
class SarnelApp : public QObject {
    Q_OBJECT
public:
    static constexpr int themeFadeMs = 200;

    // `settingsFile` as for SettingsProvider (empty: the user's configuration
    // folder); `journalFolder` is where the unsaved text is kept safe (empty:
    // recoveryFolder()).
    explicit SarnelApp(const QString& settingsFile = QString(), const QString& journalFolder = QString(),
                       QObject* parent = nullptr);
    ~SarnelApp() override;

    SettingsProvider& settings() { return *m_settings; }
    EditorProvider& editor() { return *m_editor; }
    SearchProvider& search() { return *m_search; }
    AppCommands& commands() { return *m_commands; }
    QWidget* window() const { return m_window.get(); }
    HomeScreen* homeScreen() const { return m_home; }
    Brightness brightness() const { return m_brightness; }
    // The language the interface speaks.
    QString language() const { return m_language.current(); }

    void show();
    // The version of this build.
    static QString version();

    // Opens the file at `path` after the unsaved-changes guard agreed, and adds
    // it to the recent files on success. Used for a file named on the command
    // line and for files dropped on the window.
    bool openPath(const QString& path);
    // Opens the files named on the command line: the first in this window (one
    // that does not exist as a new document saved there), each of the others
    // in a window of its own, started by `startOther`.
    void openCommandLineFiles(const QStringList& paths, const std::function<void(const QString&)>& startOther);
    // Offers the unsaved text that a run which did not end properly left
    // behind (a crash, a kill, a power cut): recovered, it becomes the
    // document, modified, on its file. Called once the window shows.
    void offerRecovery();
    // The program ends at once, without asking, as the system asked it to
    // (SIGTERM, the terminal went): the window's place and the journal of the
    // unsaved text are written out, the journal to be offered at the next start.
    void prepareToEndWithoutAsking();
    DocumentJournal& journal() { return *m_journal; }

    // Where the desktop's light or dark preference is read when the desktop
    // reports a change of theme; desktopBrightness() by default.
    void setDesktopBrightnessSource(std::function<Brightness()> source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTheme();
    void applyLanguage();
    void crossFade();
    void updateWindowTitle();
    // Decides whether the window may close, asking about unsaved changes.
    bool mayClose();
    void commitData(QSessionManager& manager);
    void restoreWindowGeometry();
    void saveWindowGeometry();

    // Before the windows, which take their texts from its translations.
    InterfaceLanguage m_language;
    std::unique_ptr<SettingsProvider> m_settings;
    std::unique_ptr<EditorProvider> m_editor;
    std::unique_ptr<SearchProvider> m_search;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<AppCommands> m_commands;
    QString m_journalFolder;
    std::unique_ptr<DocumentJournal> m_journal;
    HomeScreen* m_home = nullptr;
    Brightness m_systemBrightness;
    Brightness m_brightness = Brightness::light;
    bool m_themeApplied = false;
    // The user agreed to lose the unsaved changes, closing the window or
    // ending the session; the next change takes it back.
    bool m_discardAgreed = false;
    std::function<Brightness()> m_desktopBrightness = desktopBrightness;
};

}  // namespace sarnel
