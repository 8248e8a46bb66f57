#pragma once

#include <QWidget>

class SearchProvider;

// The search panel at the left of the editor, shown while the search is visible.
class SearchPanel : public QWidget {
    Q_OBJECT
public:
    explicit SearchPanel(SearchProvider& search, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    SearchProvider& m_search;
};
