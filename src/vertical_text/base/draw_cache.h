#pragma once

#include <QHash>
#include <QStaticText>
#include <QTextLayout>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "vertical_text/base/recent_cache.h"
#include "vertical_text/base/run_shape.h"
#include "vertical_text/base/run_style.h"

namespace sarnel {

// What drawing runs keeps at hand on the owning thread: a bounded set of the
// most recently used horizontal layouts (for drawing styled runs and for
// positions inside runs) and of texts kept ready to draw.
class DrawCache {
public:
    explicit DrawCache(RunFonts& fonts) : m_fonts(fonts) {}

    // The single-line horizontal layout of `shape` drawn in `pieces` (the
    // shape's own pieces, or ones that differ only in colours); rebuilt on
    // demand, only recently used ones are kept.
    const QTextLayout& layoutFor(const RunShape& shape, std::span<const StylePiece> pieces);
    const QTextLayout& layoutFor(const RunShape& shape) { return layoutFor(shape, shape.pieces()); }

    // The text of `shape` in the one style `styleId`, kept ready to draw once
    // it is drawn a second time; null the first time, when shaping it again
    // costs less than keeping it. Only recently drawn ones are kept.
    const QStaticText* staticTextFor(const RunShape& shape, int styleId);

    // Forgets what was kept for the shapes of `shapeIds`.
    void forget(const std::unordered_set<std::uint64_t>& shapeIds);

private:
    // Kept layouts and texts name their shape by id: a shape measured twice
    // at once on two threads lives on in its hard lines without being in the
    // cache, so its address may be reused unnoticed once it is gone.
    struct LayoutKey {
        std::uint64_t shapeId = 0;
        std::vector<StylePiece> pieces;
        bool operator==(const LayoutKey&) const = default;
    };
    struct LayoutKeyHash {
        std::size_t operator()(const LayoutKey& key) const noexcept;
    };
    struct DrawnKey {
        std::uint64_t shapeId = 0;
        int styleId = 0;
        bool operator==(const DrawnKey&) const = default;
    };
    struct DrawnKeyHash {
        std::size_t operator()(const DrawnKey& key) const noexcept { return qHashMulti(0, key.shapeId, key.styleId); }
    };

    static constexpr std::size_t kBudget = 4096;

    RunFonts& m_fonts;
    RecentCache<LayoutKey, std::unique_ptr<QTextLayout>, LayoutKeyHash> m_layouts{kBudget};
    RecentCache<DrawnKey, std::optional<QStaticText>, DrawnKeyHash> m_drawn{kBudget};  // empty: drawn once
};

}  // namespace sarnel
