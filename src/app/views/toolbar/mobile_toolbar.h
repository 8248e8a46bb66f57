#pragma once

#include "app/views/toolbar/top_bar.h"

class QMenu;

namespace sarnel {

// The compact toolbar of narrow windows, 48 pixels high: the menu button, the
// document's title, and the undo, save, search and mode buttons. Its menu is
// built from the current state every time it opens.
class MobileToolbar : public TopBar {
    Q_OBJECT
public:
    static constexpr int barHeight = 48;

    MobileToolbar(EditorProvider& editor, SettingsProvider& settings, const CommandTable& commands,
                  QWidget* parent = nullptr);

    QMenu* menu() const { return m_menu; }
    // Opens the menu below the bar.
    void openMenu();

protected:
    void refresh() override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    // The buttons' tooltips in the interface's language.
    void retranslate();

    QMenu* m_menu;
    QMenu* m_languageMenu;
    QToolButton* m_menuButton;
    QToolButton* m_undo;
    QToolButton* m_save;
    QToolButton* m_search;
    QToolButton* m_mode;
};

}  // namespace sarnel
