#pragma once

#include <QLayout>
#include <QList>
#include <vector>

namespace sarnel {

// Lays its items out left to right and starts a new row below when the next
// item does not fit the width. Items are centred vertically in their row;
// hidden items take no room. The height follows the width.
class FlowLayout : public QLayout {
public:
    FlowLayout(int horizontalSpacing, int verticalSpacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    // The row of the item at `index` after the last layout; -1 for a hidden one.
    int rowOf(int index) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in `rect` (only measures when `apply` is false); returns the height used.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
    int m_horizontalSpacing;
    int m_verticalSpacing;
    mutable std::vector<int> m_rows;
};

}  // namespace sarnel
