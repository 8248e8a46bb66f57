#pragma once

#include <QWidget>
#include <functional>

namespace sarnel {

class AppCommands;
class EditorProvider;
class SettingsProvider;
class SearchProvider;
class DesktopMenuBar;
class MobileToolbar;
class SearchPanel;
class VerticalEditor;
class StatusBar;
class ShortcutsWrapper;
class Snackbar;
class MessageBar;

// The home screen: menu bar (wide windows) or compact toolbar (narrow ones) at
// the top, the search panel and the editor in a row, the status bar at the
// bottom, and floating zoom buttons in the narrow layout outside read mode.
// The application's shortcuts work wherever the focus is inside it, the
// commands' failures show as a floating message at its bottom, and what must
// not go unseen (a failed save) in a bar above the document until dismissed.
class HomeScreen : public QWidget {
    Q_OBJECT
public:
    // Windows wider than this (in logical pixels) get the desktop layout.
    static constexpr int desktopLayoutMinWidth = 600;

    HomeScreen(SettingsProvider& settings, EditorProvider& editor, SearchProvider& search, AppCommands& commands,
               QWidget* parent = nullptr);

    bool isDesktopLayout() const { return width() > desktopLayoutMinWidth; }
    DesktopMenuBar* menuBar() const { return m_menuBar; }
    MobileToolbar* toolbar() const { return m_toolbar; }
    QWidget* zoomButtons() const { return m_zoomButtons; }
    SearchPanel* searchPanel() const { return m_searchPanel; }
    VerticalEditor* editorView() const { return m_editorView; }
    StatusBar* statusBar() const { return m_statusBar; }
    ShortcutsWrapper* shortcuts() const { return m_shortcuts; }
    Snackbar* snackbar() const { return m_snackbar; }
    MessageBar* messageBar() const { return m_messageBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    // Runs `show`, which puts a message in the message bar, and again when
    // the interface's language changes while the message waits.
    void showInMessageBar(std::function<void()> show);
    void placeZoomButtons();

    SettingsProvider& m_settings;
    DesktopMenuBar* m_menuBar;
    MobileToolbar* m_toolbar;
    SearchPanel* m_searchPanel;
    VerticalEditor* m_editorView;
    StatusBar* m_statusBar;
    QWidget* m_zoomButtons;
    ShortcutsWrapper* m_shortcuts;
    Snackbar* m_snackbar;
    MessageBar* m_messageBar;
    std::function<void()> m_showMessage;
};

}  // namespace sarnel
