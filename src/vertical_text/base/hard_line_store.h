#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

#include "vertical_text/base/text_rope.h"
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "vertical_text/base/run_style.h"
#include "vertical_text/base/shape_measurer.h"

namespace sarnel {

class HardLine;

namespace detail {

// A hard line's key: two 64-bit hashes, differently seeded, of its text and
// of the layout ids and lengths of its pieces as they lay out. Two different
// hard lines share all 128 bits with a chance of about 2^-128 per pair (for
// a book's hard lines, far below that of a memory error), so the key alone
// tells a hard line, and a store of a book's hard lines keeps no copy of their text.
struct HardLineKey {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    bool operator==(const HardLineKey&) const = default;
};
struct HardLineKeyHash {
    std::size_t operator()(const HardLineKey& key) const noexcept { return std::size_t(key.first); }
};

// A hard line measured away from the cache, with its key.
struct MeasuredHardLine {
    HardLineKey key;
    std::shared_ptr<const HardLine> line;
};

}  // namespace detail

// A hard line to look up or measure: its text (a line feed only at the end)
// and styles (piece boundaries matter: the text breaks differently at them).
struct HardLineSource {
    QStringView text;
    std::span<const StylePiece> pieces;
    qsizetype start = 0;  // where it starts in the text it is part of
};

// How many threads measure hard lines at once: as many as the machine has,
// up to a few. Each keeps fonts of its own and what they cache, so more
// would make memory follow the cores rather than the text, for little
// speed: shaping a book's words once takes a few threads no longer than many.
int measuringThreadCount();

// The hard lines measured so far, each kept once by its text and the layout
// of its styles, so that texts that differ only in colours share them.
class HardLineStore {
public:
    using Key = detail::HardLineKey;

    // The key of a hard line of `text` in `pieces`, the styles read from `styles`.
    static Key keyOf(QStringView text, std::span<const StylePiece> pieces, const RunStyleTable& styles);

    // Those of `sources` kept so far into `lines` (null where none is), the
    // indices and keys of the others into `missing` and `missingKeys`.
    void lookUp(std::span<const HardLineSource> sources, const RunStyleTable& styles,
                std::vector<std::shared_ptr<const HardLine>>& lines, std::vector<std::size_t>& missing,
                std::vector<Key>& missingKeys) const;
    // Keeps `line` under `key` unless one is kept there already; returns the one kept.
    std::shared_ptr<const HardLine> keep(Key key, std::shared_ptr<const HardLine> line);

    std::size_t size() const { return m_lines.size(); }
    // Forgets the hard lines no one else holds.
    void sweep();

    // Cuts and measures the hard lines `sources[i]` for every index of
    // `missing` into `lines`, on as many threads as pay off, the calling one
    // among them: each measures in `styles`, finding shapes in `known`, and
    // hands back the shapes it measured.
    static std::vector<detail::ShapeTable> measure(std::span<const HardLineSource> sources,
                                                   const std::vector<std::size_t>& missing,
                                                   const RunStyleTable& styles,
                                                   const std::vector<detail::KnownShapes>& known,
                                                   std::vector<std::shared_ptr<const HardLine>>& lines);
    // Less new text than this is measured on the calling thread alone;
    // TextRunCache::setThresholds lowers it for tests.
    static qsizetype defaultParallelTextLength();
    static void setParallelTextLength(qsizetype length);

private:
    std::unordered_map<Key, std::shared_ptr<const HardLine>, detail::HardLineKeyHash> m_lines;
};

}  // namespace sarnel
