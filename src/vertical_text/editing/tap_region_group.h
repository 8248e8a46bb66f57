#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace sarnel {

// The widgets that count as one field for pointer presses: the field itself,
// its selection handles and its toolbar. A press inside any of them is not a
// press outside the field.
class TapRegionGroup {
public:
    void add(QWidget* widget);
    void remove(QWidget* widget);
    // Whether a visible member covers the global point.
    bool contains(QPointF globalPosition) const;

private:
    std::vector<QPointer<QWidget>> m_members;
};

}  // namespace sarnel
