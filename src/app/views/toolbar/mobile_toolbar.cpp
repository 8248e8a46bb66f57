#include "app/views/toolbar/mobile_toolbar.h"

#include <QLabel>

#include "app/providers/settings_provider.h"

MobileToolbar::MobileToolbar(EditorProvider& editor, SettingsProvider& settings, QWidget* parent)
    : TopBar(editor, 48, parent), m_settings(settings) {
    setObjectName(QStringLiteral("MobileToolbar"));
}

void MobileToolbar::resizeEvent(QResizeEvent*) { m_title->setGeometry(rect().adjusted(48, 0, -48, 0)); }
