#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>

#include "vertical_text/base/shape_measurer.h"

namespace sarnel {

// The shapes a cache has measured on its own thread or taken in from
// others: every distinct run text in the layout of its styles, measured once.
class ShapeCache {
public:
    // The shape of `key`, found here or in `others` (read under their locks),
    // or measured with `fonts` and kept.
    std::shared_ptr<const RunShape> shape(const detail::ShapeKey& key, std::span<const detail::KnownShapes> others,
                                          RunFonts& fonts);
    // Takes in shapes measured elsewhere; one measured twice is kept once.
    void adopt(detail::ShapeTable measured);
    // The table to look in, for measurers on other threads while it does not change.
    detail::KnownShapes known() const { return {&m_shapes, nullptr}; }

    std::size_t size() const { return std::size_t(m_shapes.size()); }
    // How many shapes have been measured for this cache since it was made.
    std::size_t measuredCount() const { return m_measured; }
    // Forgets the shapes no one else holds; returns their ids.
    std::unordered_set<std::uint64_t> sweep();

private:
    detail::ShapeTable m_shapes;
    std::size_t m_measured = 0;
};

}  // namespace sarnel
