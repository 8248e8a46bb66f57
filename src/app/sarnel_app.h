#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/core/app_theme.h"
#include "app/core/desktop_brightness.h"

class SettingsProvider;
class EditorProvider;
class SearchProvider;
class HomeScreen;
class QWidget;

// The root of the application: creates the three state holders (settings,
// editor, search, in this order), the window with the home screen, and keeps
// the theme in step with the stored theme mode.
class SarnelApp : public QObject {
    Q_OBJECT
public:
    static constexpr int themeFadeMs = 200;

    // `settingsFile` as for SettingsProvider (empty: the user's configuration folder).
    explicit SarnelApp(const QString& settingsFile = QString(), QObject* parent = nullptr);
    ~SarnelApp() override;

    SettingsProvider& settings() { return *m_settings; }
    EditorProvider& editor() { return *m_editor; }
    SearchProvider& search() { return *m_search; }
    QWidget* window() const { return m_window.get(); }
    HomeScreen* homeScreen() const { return m_home; }
    Brightness brightness() const { return m_brightness; }

    void show();

    // Opens the file at `path` as a recent file is opened, after the
    // unsaved-changes guard agreed, and adds it to the recent files on success.
    // Used for a file named on the command line and for files dropped on the window.
    bool openPath(const QString& path);
    // Decides whether the open document may be replaced. By default a document
    // with unsaved changes is kept.
    void setUnsavedChangesGuard(std::function<bool()> guard) { m_unsavedChangesGuard = std::move(guard); }
    // Where the desktop's light or dark preference is read when the desktop
    // reports a change of theme; desktopBrightness() by default.
    void setDesktopBrightnessSource(std::function<Brightness()> source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTheme();
    void crossFade();

    std::unique_ptr<SettingsProvider> m_settings;
    std::unique_ptr<EditorProvider> m_editor;
    std::unique_ptr<SearchProvider> m_search;
    std::unique_ptr<QWidget> m_window;
    HomeScreen* m_home = nullptr;
    Brightness m_systemBrightness;
    Brightness m_brightness = Brightness::light;
    bool m_themeApplied = false;
    std::function<bool()> m_unsavedChangesGuard;
    std::function<Brightness()> m_desktopBrightness = desktopBrightness;
};
