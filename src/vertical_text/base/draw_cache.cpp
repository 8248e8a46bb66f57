/*
 * Looks up layouts and static texts by shape id and styling, builds what is missing, and drops
 * entries by shape id alone, so forgetting needs no live shape.
 */
#include "vertical_text/base/draw_cache.h"

namespace sarnel {

std::size_t DrawCache::LayoutKeyHash::operator()(const LayoutKey& key) const noexcept {
    std::size_t hash = qHash(key.shapeId);
    for (const StylePiece& piece : key.pieces) hash = qHashMulti(hash, piece.length, piece.styleId);
    return hash;
}

const QTextLayout& DrawCache::layoutFor(const RunShape& shape, std::span<const StylePiece> pieces) {
    LayoutKey key{shape.id(), std::vector<StylePiece>(pieces.begin(), pieces.end())};
    if (const auto* found = m_layouts.find(key)) return **found;
    // The key is not moved in: argument order is unspecified, so a move could empty key.pieces
    // before createLayout reads it.
    return *m_layouts.insert(key, shape.createLayout(key.pieces, m_fonts));
}

const QStaticText* DrawCache::staticTextFor(const RunShape& shape, int styleId) {
    const DrawnKey key{shape.id(), styleId};
    std::optional<QStaticText>* found = m_drawn.find(key);
    if (!found) {
        // The empty entry records the first request: while it is kept, the second request finds it
        // and builds the text, and the third reuses that.
        m_drawn.insert(key, std::nullopt);
        return nullptr;
    }
    if (!*found) {
        QStaticText text(shape.text());
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        *found = std::move(text);
    }
    return &**found;
}

void DrawCache::forget(const std::unordered_set<std::uint64_t>& shapeIds) {
    m_layouts.eraseIf([&shapeIds](const LayoutKey& key) { return shapeIds.contains(key.shapeId); });
    m_drawn.eraseIf([&shapeIds](const DrawnKey& key) { return shapeIds.contains(key.shapeId); });
}

}  // namespace sarnel
