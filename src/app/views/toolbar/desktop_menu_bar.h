#pragma once

#include "app/views/toolbar/top_bar.h"

class SettingsProvider;

// The menu bar of wide windows: 44 pixels high, the document title centred.
class DesktopMenuBar : public TopBar {
    Q_OBJECT
public:
    DesktopMenuBar(EditorProvider& editor, SettingsProvider& settings, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SettingsProvider& m_settings;
};
