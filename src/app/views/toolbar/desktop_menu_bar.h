#pragma once

#include "app/views/toolbar/top_bar.h"

class QMenu;
class QMenuBar;

namespace sarnel {

// The menu bar of wide windows, 44 pixels high: the menus "文件", "编辑",
// "视图" and "帮助", the document's title centred in the remaining space, and
// the undo, redo, theme and mode buttons. Each menu is built from the current
// state (and in the interface's language) every time it opens and hands the
// chosen command to its dispatcher.
class DesktopMenuBar : public TopBar {
    Q_OBJECT
public:
    static constexpr int barHeight = 44;
    static constexpr int maxRecentItems = 5;

    DesktopMenuBar(EditorProvider& editor, SettingsProvider& settings, const CommandTable& commands,
                   QWidget* parent = nullptr);

    QMenuBar* menuBar() const { return m_menuBar; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* editMenu() const { return m_editMenu; }
    QMenu* viewMenu() const { return m_viewMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }

protected:
    void refresh() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A menu built by `build` when it opens.
    QMenu* addMenu(void (DesktopMenuBar::*build)());
    // The menus' titles and the buttons' tooltips in the interface's language.
    void retranslate();
    // The menu titles in the theme's colours.
    void styleMenuTitles();
    void buildFileMenu();
    void buildEditMenu();
    void buildViewMenu();
    void buildHelpMenu();

    QMenuBar* m_menuBar;
    QMenu* m_fileMenu;
    QMenu* m_editMenu;
    QMenu* m_viewMenu;
    QMenu* m_helpMenu;
    QMenu* m_encodingMenu;  // File > "以其他编码重新打开"
    QMenu* m_languageMenu;  // View > "界面语言"
    QToolButton* m_undo;
    QToolButton* m_redo;
    QToolButton* m_theme;
    QToolButton* m_mode;
};

}  // namespace sarnel
