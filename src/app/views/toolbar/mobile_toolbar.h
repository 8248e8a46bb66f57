#pragma once

#include "app/views/toolbar/top_bar.h"

class SettingsProvider;

// The compact toolbar of narrow windows: 48 pixels high, the title centred.
class MobileToolbar : public TopBar {
    Q_OBJECT
public:
    MobileToolbar(EditorProvider& editor, SettingsProvider& settings, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SettingsProvider& m_settings;
};
