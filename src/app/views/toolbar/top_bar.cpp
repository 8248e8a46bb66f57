#include "app/views/toolbar/top_bar.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include "app/core/app_theme.h"
#include "app/providers/editor_provider.h"

TopBar::TopBar(EditorProvider& editor, int height, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_title(new QLabel(this)) {
    setFixedHeight(height);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setObjectName(QStringLiteral("title"));
    connect(&m_editor, &EditorProvider::changed, this, &TopBar::refresh);
    refresh();
}

void TopBar::refresh() {
    const ThemeData& theme = themeOf(this);
    m_title->setText(m_editor.displayTitle());
    QPalette pal = m_title->palette();
    pal.setColor(QPalette::WindowText, theme.appBarForeground);
    m_title->setPalette(pal);
    update();
}

void TopBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) refresh();
    QWidget::changeEvent(event);
}

void TopBar::paintEvent(QPaintEvent*) {
    const ThemeData& theme = themeOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), theme.appBarBackground);
    QColor line = theme.colorScheme.outlineVariant;
    line.setAlphaF(0.3f);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), line);
}
