/*
 * Looks a shape up in its own table, then in the others, and measures it only when both fail.
 * Shapes found elsewhere are returned without being stored here.
 */
#include "vertical_text/base/shape_cache.h"

namespace sarnel {

std::shared_ptr<const RunShape> ShapeCache::shape(const detail::ShapeKey& key,
                                                  std::span<const detail::KnownShapes> others, RunFonts& fonts) {
    if (std::shared_ptr<const RunShape> found = detail::findShape(m_shapes, key)) return found;
    for (const detail::KnownShapes& known : others) {
        if (std::shared_ptr<const RunShape> found = detail::findShape(known, key)) return found;
    }
    ++m_measured;
    return detail::storeShape(m_shapes, key,
                              std::make_shared<const RunShape>(key.text.toString(), key.pieces, fonts, key.upright));
}

void ShapeCache::adopt(detail::ShapeTable measured) {
    // The smaller table goes into the larger: a whole book measured in the
    // background is taken as it is.
    const std::size_t before = std::size_t(m_shapes.size());
    if (m_shapes.size() < measured.size()) std::swap(m_shapes, measured);
    detail::addShapes(m_shapes, measured);
    // Only growth counts: 100 shapes here and 150 taken in, 30 of them shared, leave 220 and add
    // 120, whichever table was swapped.
    m_measured += std::size_t(m_shapes.size()) - before;
}

std::unordered_set<std::uint64_t> ShapeCache::sweep() {
    std::unordered_set<std::uint64_t> dropped;
    m_shapes.removeIf([&dropped](const auto& entry) {
        // A count of one means that only this table holds the shape.
        if (entry.value().use_count() > 1) return false;
        dropped.insert(entry.value()->id());
        return true;
    });
    return dropped;
}

}  // namespace sarnel
