/*
 * Finds shapes by a hash of text, pieces and direction, and measures those not found. A measurer
 * asks the known tables first, then its own, and stores new shapes only in its own, so the shared
 * tables are never written from here.
 */
#include "vertical_text/base/shape_measurer.h"

namespace sarnel {

namespace detail {

ShapeKey::ShapeKey(QStringView text, std::span<const StylePiece> pieces, const RunStyleTable& styles, bool upright)
    : hash(qHash(text)), text(text), pieces(pieces), styles(&styles), upright(upright) {
    int previousStyleId = -1;
    for (const StylePiece& piece : pieces) {
        // Hashing the layout id lets styles that differ only in paint find the same shape. The
        // last value records whether a piece continues the style before it, as matches() also
        // compares.
        hash = qHashMulti(hash, styles.at(piece.styleId).layoutId, piece.length, piece.styleId == previousStyleId);
        previousStyleId = piece.styleId;
    }
    constexpr std::size_t kUprightBit = std::size_t(1) << (sizeof(std::size_t) * 8 - 1);
    // Upright and turned shapes can never share a hash, which is why matches() does not compare
    // the direction.
    hash = upright ? hash | kUprightBit : hash & ~kUprightBit;
}

bool ShapeKey::matches(const RunShape& shape) const {
    const std::span<const StylePiece> other = shape.pieces();
    if (pieces.size() != other.size() || text != shape.text()) return false;
    // Pieces match when they lay out alike and join alike: the same lengths,
    // styles of the same layout, and the same neighbours of one style.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const StylePiece& a = pieces[i];
        const StylePiece& b = other[i];
        // The bound must be tested before at(), which does not check its index: a shape may name a
        // style interned after this key's table was copied.
        if (a.length != b.length || b.styleId >= styles->size() ||
            styles->at(a.styleId).layoutId != styles->at(b.styleId).layoutId) {
            return false;
        }
        if (i > 0 && (a.styleId == pieces[i - 1].styleId) != (b.styleId == other[i - 1].styleId)) return false;
    }
    return true;
}

void addShapes(ShapeTable& table, const ShapeTable& more) {
    for (auto entry = more.cbegin(); entry != more.cend(); ++entry) {
        std::shared_ptr<const RunShape>& slot = table[entry.key()];
        if (!slot) slot = entry.value();
    }
}

std::shared_ptr<const RunShape> findShape(const ShapeTable& table, const ShapeKey& key) {
    const auto found = table.constFind(key.hash);
    // An equal hash is only a candidate; the text and pieces decide.
    return found != table.cend() && key.matches(**found) ? *found : nullptr;
}

std::shared_ptr<const RunShape> storeShape(ShapeTable& table, const ShapeKey& key, std::shared_ptr<const RunShape> shape) {
    std::shared_ptr<const RunShape>& slot = table[key.hash];
    if (!slot) slot = shape;
    return shape;
}

std::shared_ptr<const RunShape> findShape(const KnownShapes& known, const ShapeKey& key) {
    // Without a lock to take, this stays empty and releases nothing. Otherwise it is held until
    // the returned pointer has been copied out of the table.
    std::shared_lock<std::shared_mutex> lock;
    if (known.lock) lock = std::shared_lock(*known.lock);
    return findShape(*known.table, key);
}

}  // namespace detail

ShapeMeasurer::ShapeMeasurer(const RunStyleTable& styles, std::vector<detail::KnownShapes> known)
    : m_styles(styles), m_known(std::move(known)), m_fonts(styles) {}

std::shared_ptr<const RunShape> ShapeMeasurer::shape(QStringView text, std::span<const StylePiece> pieces,
                                                     bool upright) {
    // The key only views the text and pieces, while a new shape gets its own copy of the text.
    const detail::ShapeKey key(text, pieces, m_styles, upright);
    for (const detail::KnownShapes& known : m_known) {
        if (std::shared_ptr<const RunShape> found = detail::findShape(known, key)) return found;
    }
    if (std::shared_ptr<const RunShape> found = detail::findShape(m_measured, key)) return found;
    return detail::storeShape(m_measured, key, std::make_shared<const RunShape>(text.toString(), pieces, m_fonts, upright));
}

}  // namespace sarnel
