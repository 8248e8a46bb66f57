#include "app/views/toolbar/desktop_menu_bar.h"

#include <QLabel>

#include "app/providers/settings_provider.h"

DesktopMenuBar::DesktopMenuBar(EditorProvider& editor, SettingsProvider& settings, QWidget* parent)
    : TopBar(editor, 44, parent), m_settings(settings) {
    setObjectName(QStringLiteral("DesktopMenuBar"));
}

void DesktopMenuBar::resizeEvent(QResizeEvent*) { m_title->setGeometry(rect()); }
