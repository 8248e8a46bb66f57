#include "vertical_text/editing/tap_region_group.h"

#include <algorithm>

namespace sarnel {

void TapRegionGroup::add(QWidget* widget) {
    if (!widget) return;
    if (std::find(m_members.begin(), m_members.end(), widget) == m_members.end()) m_members.emplace_back(widget);
}

void TapRegionGroup::remove(QWidget* widget) {
    // Entries whose widget has since been deleted are dropped along with it.
    std::erase_if(m_members, [widget](const QPointer<QWidget>& member) { return !member || member == widget; });
}

bool TapRegionGroup::contains(QPointF globalPosition) const {
    return std::any_of(m_members.begin(), m_members.end(), [&](const QPointer<QWidget>& member) {
        // The point is mapped into each member's own coordinates, so members may be separate
        // windows.
        return member && member->isVisible() && member->rect().contains(member->mapFromGlobal(globalPosition).toPoint());
    });
}

}  // namespace sarnel
