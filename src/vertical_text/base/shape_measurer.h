#pragma once

#include <QHash>
#include <QStringView>
#include <memory>
#include <shared_mutex>
#include <span>
#include <utility>
#include <vector>

#include "vertical_text/base/run_shape.h"
#include "vertical_text/base/run_style.h"

namespace sarnel {

class TextRunCache;

namespace detail {

// A text to find the shape of: its text, the layout of its pieces (read
// from `styles`) and whether it stands upright, with its hash computed once.
// The top bit of the hash tells whether the shape stands upright.
struct ShapeKey {
    std::size_t hash = 0;
    QStringView text;
    std::span<const StylePiece> pieces;
    const RunStyleTable* styles = nullptr;
    bool upright = false;

    ShapeKey(QStringView text, std::span<const StylePiece> pieces, const RunStyleTable& styles, bool upright);
    // Whether `shape`, found under this hash, is of this text laid out alike:
    // its pieces are read with this key's styles, which know them (ids name
    // the same style in every copy of a style table, and a copy made later
    // has every style of one made before).
    bool matches(const RunShape& shape) const;
};

// Shapes by the hash of their key; the shape itself tells its text and
// pieces. A shape whose hash another one holds already is not kept: it is
// measured again when asked for, which a 64-bit hash makes all but never
// happen. A book has hundreds of thousands of distinct words, so an entry
// holds no more than that.
using ShapeTable = QHash<std::size_t, std::shared_ptr<const RunShape>>;

// Adds to `table` the shapes of `more` whose hash it does not hold yet.
void addShapes(ShapeTable& table, const ShapeTable& more);
// The shape of `key` in `table`, if there.
std::shared_ptr<const RunShape> findShape(const ShapeTable& table, const ShapeKey& key);
// Keeps `shape` in `table` under `key`, unless a shape of the same hash is
// there already; returns it either way.
std::shared_ptr<const RunShape> storeShape(ShapeTable& table, const ShapeKey& key, std::shared_ptr<const RunShape> shape);

// A table of shapes to look in, and the lock to hold shared while reading it
// if other threads write it meanwhile.
struct KnownShapes {
    const ShapeTable* table = nullptr;
    std::shared_mutex* lock = nullptr;
};
// The shape of `key` in `known`, if there.
std::shared_ptr<const RunShape> findShape(const KnownShapes& known, const ShapeKey& key);

}  // namespace detail

// Finds or measures the shapes of one thread while hard lines are measured.
// The tables it is given are only read meanwhile; new shapes are kept here,
// measured with fonts made on this thread, until their owner takes them in.
class ShapeMeasurer {
public:
    // Measures as `cache` would, finding what it measured before.
    explicit ShapeMeasurer(const TextRunCache& cache);
    // Measures in `styles`, finding shapes measured before in the `known`
    // tables and in its own.
    ShapeMeasurer(const RunStyleTable& styles, std::vector<detail::KnownShapes> known);
    ShapeMeasurer(const ShapeMeasurer&) = delete;
    ShapeMeasurer& operator=(const ShapeMeasurer&) = delete;

    std::shared_ptr<const RunShape> shape(QStringView text, std::span<const StylePiece> pieces, bool upright);
    const RunStyleTable& styles() const { return m_styles; }
    // The shapes measured so far, handed over for their owner to take in.
    detail::ShapeTable takeMeasured() { return std::exchange(m_measured, {}); }

private:
    const RunStyleTable& m_styles;
    std::vector<detail::KnownShapes> m_known;
    RunFonts m_fonts;
    detail::ShapeTable m_measured;
};

}  // namespace sarnel
