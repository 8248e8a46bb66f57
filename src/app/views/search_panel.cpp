#include "app/views/search_panel.h"

#include <QPainter>

#include "app/core/app_theme.h"
#include "app/providers/search_provider.h"

SearchPanel::SearchPanel(SearchProvider& search, QWidget* parent) : QWidget(parent), m_search(search) {
    setObjectName(QStringLiteral("SearchPanel"));
    setFixedWidth(80);
    connect(&m_search, &SearchProvider::changed, this, &SearchPanel::refresh);
    refresh();
}

void SearchPanel::refresh() { setVisible(m_search.isVisible()); }

void SearchPanel::paintEvent(QPaintEvent*) {
    const ThemeData& theme = themeOf(this);
    QPainter painter(this);
    painter.fillRect(rect(), theme.cardColor);
    painter.fillRect(QRectF(width() - 1, 0, 1, height()), theme.dividerColor);
}
