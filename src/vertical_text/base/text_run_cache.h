#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>
#include <QTextLayout>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <shared_mutex>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vertical_text/base/recent_cache.h"
#include "vertical_text/base/run_shape.h"
#include "vertical_text/base/run_style.h"

class HardLine;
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

// A table of shapes to look in, and the lock to hold shared while reading it
// if other threads write it meanwhile.
struct KnownShapes {
    const ShapeTable* table = nullptr;
    std::shared_mutex* lock = nullptr;
};

// A hard line's key: the layout ids and lengths of its pieces, then its text.
struct HardLineKey {
    QString text;
    std::size_t hash = 0;
    bool operator==(const HardLineKey& other) const { return hash == other.hash && text == other.text; }
};
struct HardLineKeyHash {
    std::size_t operator()(const HardLineKey& key) const noexcept { return key.hash; }
};

// A hard line measured away from the cache, with its key.
struct MeasuredHardLine {
    HardLineKey key;
    std::shared_ptr<const HardLine> line;
};

}  // namespace detail

class BackgroundMeasurer;

// Finds or measures the shapes of one thread while a cache builds hard lines.
// The cache's own shapes are only read meanwhile; new ones are kept here,
// measured with fonts made on this thread, until the cache takes them in.
class ShapeMeasurer {
public:
    explicit ShapeMeasurer(const TextRunCache& cache);
    // Measures in `styles`, finding shapes measured before in the `known`
    // tables and in its own.
    ShapeMeasurer(const RunStyleTable& styles, std::vector<detail::KnownShapes> known);
    ShapeMeasurer(const ShapeMeasurer&) = delete;
    ShapeMeasurer& operator=(const ShapeMeasurer&) = delete;

    std::shared_ptr<const RunShape> shape(QStringView text, std::span<const StylePiece> pieces, bool upright);
    // The shapes measured so far, handed over for the cache to take in.
    detail::ShapeTable takeMeasured() { return std::exchange(m_measured, {}); }

private:
    const RunStyleTable& m_styles;
    std::vector<detail::KnownShapes> m_known;
    RunFonts m_fonts;
    detail::ShapeTable m_measured;
};

// Everything measured for vertical text that outlives one paragraph: the
// interned styles, the shape of every distinct run text (each measured once),
// the cut and measured hard lines (text between line feeds), and a bounded set
// of horizontal layouts for drawing and for positions inside runs.
// A painter keeps one cache across rebuilds, so an edit re-measures only what it touched.
// Shapes and hard lines are keyed by the layout ids of their styles, so texts
// that differ only in colours share them; what draws them names its own styles.
// The cache belongs to one thread; only while it builds hard lines do helper
// threads read it, each measuring new shapes into a ShapeMeasurer of its own.
class TextRunCache {
public:
    TextRunCache();
    ~TextRunCache();
    TextRunCache(const TextRunCache&) = delete;
    TextRunCache& operator=(const TextRunCache&) = delete;

    RunStyleTable& styles() { return m_styles; }
    const RunStyleTable& styles() const { return m_styles; }
    // The fonts of the styles on the cache's own thread.
    RunFonts& fonts() { return m_fonts; }

    // The shape of `text` styled by `pieces`, drawn upright or not, measured
    // on first request. The shape may have been measured for pieces of other colours.
    std::shared_ptr<const RunShape> shape(QStringView text, std::span<const StylePiece> pieces, bool upright = false);

    // A hard line to look up: its text (a line feed only at the end) and styles
    // (piece boundaries matter: the text breaks differently at them).
    struct HardLineSource {
        QStringView text;
        std::span<const StylePiece> pieces;
    };
    // The hard lines of `sources` in order, each cut and measured on first
    // request. Much new text is measured on several threads.
    std::vector<std::shared_ptr<const HardLine>> hardLines(std::span<const HardLineSource> sources);

    // Looking up the hard lines of a long text without waiting for all of them:
    // the sources are stretches of `text`, and only those near `focus` (an
    // offset in it) are measured at once when much is new. The others come
    // as estimates (HardLine::isEstimate) and are measured in the background,
    // nearest after the focus first; the measured-listeners learn when more
    // is ready, and a new build then finds it.
    struct Progressive {
        const QString& text;
        qsizetype focus = 0;
    };
    std::vector<std::shared_ptr<const HardLine>> hardLines(std::span<const HardLineSource> sources,
                                                           const Progressive& progressive);
    // Whether `line` is an estimate whose hard line the background has not
    // measured yet: a new build may keep it where the text did not change.
    bool isPendingEstimate(const HardLine& line) const { return m_pendingEstimates.contains(&line); }
    // Whether text from `start` to `end` is measured at once in a progressive
    // lookup about `focus`: it lies within more than a screenful of lines of it.
    static bool isNearFocus(qsizetype start, qsizetype end, qsizetype focus);

    // In code units: how much new text a build hands to helper threads too,
    // how much a progressive lookup must meet before it leaves text to the
    // background, and how near its focus it measures at once. Tests and fuzz
    // targets lower them, so that small texts take every path.
    struct Thresholds {
        qsizetype parallelText;
        qsizetype backgroundText;
        qsizetype nearFocus;
    };
    static Thresholds defaultThresholds();
    // For every cache of the program, from its next build on.
    static void setThresholds(const Thresholds& thresholds);
    // While hard lines are measured in the background.
    bool isMeasuringInBackground() const;
    // The part of what was handed to the background that is measured, 0 to 1.
    double backgroundProgress() const;
    // The background goes on nearest after this offset of the text.
    void setBackgroundFocus(qsizetype offset);
    // `listener` is called on this cache's thread whenever hard lines
    // measured in the background were taken in, and once when the background
    // work is over. Returns an id for removeMeasuredListener.
    int addMeasuredListener(std::function<void()> listener);
    void removeMeasuredListener(int id);

    // The single-line horizontal layout of `shape` drawn in `pieces` (the
    // shape's own pieces, or ones that differ only in colours); rebuilt on
    // demand, only recently used ones are kept.
    const QTextLayout& layoutFor(const RunShape& shape, std::span<const StylePiece> pieces);
    const QTextLayout& layoutFor(const RunShape& shape) { return layoutFor(shape, shape.pieces()); }

    // The text of `shape` in the one style `styleId`, kept ready to draw once
    // it is drawn a second time; null the first time, when shaping it again
    // costs less than keeping it. Only recently drawn ones are kept.
    const QStaticText* staticTextFor(const RunShape& shape, int styleId);

    // Forgets shapes and hard lines no paragraph uses any more, after a build
    // of a text `builtLength` long. Cheap on average: it sweeps only once the
    // hard lines made since the last sweep hold a good part of that text, so
    // typing in one long paragraph, which makes a new version of it on every
    // key, keeps only a few versions that nothing draws.
    void prune(qsizetype builtLength);

    std::size_t shapeCount() const { return std::size_t(m_shapes.size()); }
    std::size_t hardLineCount() const { return m_hardLines.size(); }
    // How many shapes have been measured since the cache was made.
    std::size_t measuredShapeCount() const { return m_measuredShapes; }

private:
    using Key = detail::HardLineKey;
    using KeyHash = detail::HardLineKeyHash;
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

    // Fills `key` from the text and the layout ids of its styles.
    void makeKey(QStringView text, std::span<const StylePiece> pieces, Key& key) const;
    friend class ShapeMeasurer;

    // Cuts and measures the hard lines `sources[i]` for every index of
    // `missing` into `lines`, on as many threads as pay off.
    void buildHardLines(std::span<const HardLineSource> sources, const std::vector<std::size_t>& missing,
                        std::vector<std::shared_ptr<const HardLine>>& lines);
    // Takes in shapes measured by a ShapeMeasurer; one measured twice is kept once.
    void adopt(detail::ShapeTable measured);
    // The tables a shape may be found in: the cache's own and, while the
    // background works, what its workers measured so far.
    std::vector<detail::KnownShapes> knownShapes() const;
    // The hard lines of `sources` kept so far into `lines` (null where none is),
    // the indices and keys of the others into `missing` and `missingKeys`.
    void lookUp(std::span<const HardLineSource> sources, std::vector<std::shared_ptr<const HardLine>>& lines,
                std::vector<std::size_t>& missing, std::vector<Key>& missingKeys) const;
    // Measures the hard lines `sources[i]` for every index of `missing`,
    // keyed by `missingKeys` in the same order, and keeps them.
    void measureAndKeep(std::span<const HardLineSource> sources, const std::vector<std::size_t>& missing,
                        std::vector<Key> missingKeys, std::vector<std::shared_ptr<const HardLine>>& lines);
    // Takes in the hard lines the background finished and, once it is done,
    // all the shapes it measured.
    void takeBackgroundWork(std::vector<detail::MeasuredHardLine> finished,
                            std::optional<detail::ShapeTable> measured);
    // The estimated length of a code unit along the line, from what is measured.
    double estimatedAdvance(std::span<const std::shared_ptr<const HardLine>> measured, int styleId);

    static constexpr std::size_t kLayoutBudget = 4096;

    RunStyleTable m_styles;
    RunFonts m_fonts{m_styles};  // the owning thread's
    detail::ShapeTable m_shapes;
    std::unordered_map<Key, std::shared_ptr<const HardLine>, KeyHash> m_hardLines;
    RecentCache<LayoutKey, std::unique_ptr<QTextLayout>, LayoutKeyHash> m_layouts{kLayoutBudget};
    RecentCache<DrawnKey, std::optional<QStaticText>, DrawnKeyHash> m_drawn{kLayoutBudget};  // empty: drawn once
    std::size_t m_measuredShapes = 0;
    qsizetype m_textMadeSinceSweep = 0;  // code units of the hard lines made since the last sweep
    // Hard lines handed to the background and not yet back, with the
    // estimates that stand in for them meanwhile.
    std::unordered_map<Key, std::shared_ptr<const HardLine>, KeyHash> m_pending;
    std::unordered_set<const HardLine*> m_pendingEstimates;
    std::unique_ptr<BackgroundMeasurer> m_background;
    std::map<int, std::function<void()>> m_measuredListeners;
    int m_nextListenerId = 0;
    double m_estimatedAdvance = 0;
};
