/*
 * Wraps items into rows. One function both measures and places, so the height promised for a width
 * and the real placement break the rows alike. It first assigns each shown item to a row and finds
 * the row heights, then, only when applying, sets the geometries and stores the row numbers that
 * rowOf() reads. The layout owns its items until they are taken out.
 */
#include "app/views/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace sarnel {

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing, QWidget* parent)
    : QLayout(parent), m_horizontalSpacing(horizontalSpacing), m_verticalSpacing(verticalSpacing) {}

// The items live in this class's list, so they must be deleted here; the base destructor does not
// know them. The loop ends when takeAt() returns null.
FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { m_items.append(item); }

// The caller owns the item returned.
QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size()) return nullptr;
    return m_items.takeAt(index);
}

// Checked against the rows of the last placement, not the item list, so an item added since then
// at the end gives -1.
int FlowLayout::rowOf(int index) const {
    return index >= 0 && std::size_t(index) < m_rows.size() ? m_rows[std::size_t(index)] : -1;
}

// The zero height does no harm, since rows break on the width alone.
int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::sizeHint() const {
    // One row of everything.
    const QMargins margins = contentsMargins();
    int width = 0;
    int height = 0;
    int shown = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty()) continue;
        const QSize size = item->sizeHint();
        // Spacing precedes each shown item but the first: widths 40, 30 and 20 with spacing 8 make
        // 106.
        width += size.width() + (shown++ > 0 ? m_horizontalSpacing : 0);
        height = std::max(height, size.height());
    }
    return QSize(width, height).grownBy(margins);
}

QSize FlowLayout::minimumSize() const {
    // As narrow as the widest item, one item a row.
    QSize size;
    for (QLayoutItem* item : m_items) {
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    }
    return size.grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
    // What the owner draws between the items (the status bar's dividers)
    // moves with them; a gap left by an item hidden is not repainted otherwise.
    if (QWidget* owner = parentWidget()) owner->update();
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    std::vector<int> rows(std::size_t(m_items.size()), -1);
    // First the rows: which items go on each and how tall it is.
    std::vector<int> rowHeights;
    int x = area.x();
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem* item = m_items[i];
        if (item->isEmpty()) continue;
        const QSize size = item->sizeHint();
        // Here x already includes the spacing after the previous item, and right() is the last
        // pixel inside, hence the + 1. In a width of 100 with spacing 8, a 60 wide item is
        // followed by one of 32 (68 + 32 = 100) but not of 40. An item wider than the area stays
        // alone on its row, as the first test stops it from opening another.
        if (rowHeights.empty() || (x > area.x() && x + size.width() > area.right() + 1)) {
            rowHeights.push_back(0);
            x = area.x();
        }
        rows[std::size_t(i)] = int(rowHeights.size()) - 1;
        rowHeights.back() = std::max(rowHeights.back(), size.height());
        x += size.width() + m_horizontalSpacing;
    }
    int height = 0;
    for (int h : rowHeights) height += h;
    // Three rows have two gaps; the max() keeps a layout with nothing shown from subtracting one.
    height += std::max(0, int(rowHeights.size()) - 1) * m_verticalSpacing;

    if (apply) {
        int top = area.y();
        int row = -1;
        for (int i = 0; i < m_items.size(); ++i) {
            const int itemRow = rows[std::size_t(i)];
            if (itemRow < 0) continue;
            if (itemRow != row) {
                // Moves down by the height of the row just finished, before the row number
                // changes.
                if (row >= 0) top += rowHeights[std::size_t(row)] + m_verticalSpacing;
                row = itemRow;
                x = area.x();
            }
            const QSize size = m_items[i]->sizeHint();
            // An item 20 tall in a row 30 tall starts 5 pixels below the row's top.
            const int y = top + (rowHeights[std::size_t(row)] - size.height()) / 2;
            m_items[i]->setGeometry(QRect(QPoint(x, y), size));
            x += size.width() + m_horizontalSpacing;
        }
        // Stored only when placing, so a measurement for some other width does not disturb
        // rowOf().
        m_rows = std::move(rows);
    }
    const QMargins margins = contentsMargins();
    return height + margins.top() + margins.bottom();
}

}  // namespace sarnel
