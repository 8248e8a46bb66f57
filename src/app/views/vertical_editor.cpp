#include "app/views/vertical_editor.h"

#include <QPainter>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"
#include "app/providers/search_provider.h"
#include "app/providers/settings_provider.h"

VerticalEditor::VerticalEditor(EditorProvider& editor, SettingsProvider& settings, SearchProvider& search,
                               QWidget* parent)
    : QWidget(parent), m_editor(editor), m_settings(settings), m_search(search) {
    setObjectName(QStringLiteral("VerticalEditor"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto repaint = [this] { update(); };
    connect(&m_editor, &EditorProvider::changed, this, repaint);
    connect(&m_settings, &SettingsProvider::changed, this, repaint);
    connect(&m_search, &SearchProvider::changed, this, repaint);
}

void VerticalEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), AppTheme::editorBackground(themeOf(this).brightness));
}

void VerticalEditor::mousePressEvent(QMouseEvent* event) {
    m_editor.requestFocus();
    QWidget::mousePressEvent(event);
}
