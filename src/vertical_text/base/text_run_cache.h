#pragma once

#include <QString>
#include <QTextLayout>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vertical_text/base/run_shape.h"
#include "vertical_text/base/run_style.h"

class HardLine;

// Everything measured for vertical text that outlives one paragraph: the
// interned styles, the shape of every distinct run text (each measured once),
// the cut and measured hard lines (text between line feeds), and a bounded set
// of horizontal layouts for drawing and for positions inside runs.
// A painter keeps one cache across rebuilds, so an edit re-measures only what it touched.
// Shapes and hard lines are keyed by the layout ids of their styles, so texts
// that differ only in colours share them; what draws them names its own styles.
class TextRunCache {
public:
    TextRunCache() = default;
    TextRunCache(const TextRunCache&) = delete;
    TextRunCache& operator=(const TextRunCache&) = delete;

    RunStyleTable& styles() { return m_styles; }
    const RunStyleTable& styles() const { return m_styles; }

    // The shape of `text` styled by `pieces`, measured on first request. The
    // shape may have been measured for pieces of other colours.
    std::shared_ptr<const RunShape> shape(QStringView text, std::span<const StylePiece> pieces);

    // The hard line `text` styled by `pieces` (piece boundaries matter: the text
    // breaks differently at them), cut and measured on first request.
    std::shared_ptr<const HardLine> hardLine(QStringView text, std::span<const StylePiece> pieces);

    // The single-line horizontal layout of `shape` drawn in `pieces` (the
    // shape's own pieces, or ones that differ only in colours); rebuilt on
    // demand, only recently used ones are kept.
    const QTextLayout& layoutFor(const RunShape& shape, std::span<const StylePiece> pieces);
    const QTextLayout& layoutFor(const RunShape& shape) { return layoutFor(shape, shape.pieces()); }

    // Forgets shapes and hard lines no paragraph uses any more. Cheap on
    // average: it only sweeps after the cache has doubled since the last sweep.
    void prune();

    // The text and hard lines of the last paragraph built through this cache;
    // the next build takes the hard lines outside an edit from here by position.
    struct BuiltText {
        QString text;
        std::vector<std::shared_ptr<const HardLine>> hardLines;
        std::vector<std::vector<StylePiece>> pieces;  // each hard line's styles
    };
    BuiltText& lastBuild() { return m_lastBuild; }

    std::size_t shapeCount() const { return m_shapes.size(); }
    std::size_t hardLineCount() const { return m_hardLines.size(); }
    // How many shapes have been measured since the cache was made.
    std::size_t measuredShapeCount() const { return m_measuredShapes; }

private:
    // Not noexcept on purpose: the standard library then stores each key's
    // hash in the map instead of hashing whole keys again while it walks a bucket.
    struct KeyHash {
        std::size_t operator()(const QString& key) const { return qHash(key); }
    };
    struct LayoutKey {
        const RunShape* shape = nullptr;
        std::vector<StylePiece> pieces;
        bool operator==(const LayoutKey&) const = default;
    };
    struct LayoutKeyHash {
        std::size_t operator()(const LayoutKey& key) const noexcept;
    };
    const QString& makeKey(QStringView text, std::span<const StylePiece> pieces);

    static constexpr std::size_t kLayoutBudget = 4096;

    RunStyleTable m_styles;
    QString m_scratchKey;
    std::unordered_map<QString, std::shared_ptr<const RunShape>, KeyHash> m_shapes;
    std::unordered_map<QString, std::shared_ptr<const HardLine>, KeyHash> m_hardLines;
    std::unordered_map<LayoutKey, std::unique_ptr<QTextLayout>, LayoutKeyHash> m_layouts;
    std::deque<LayoutKey> m_layoutOrder;
    std::size_t m_sizeAfterSweep = 0;
    std::size_t m_measuredShapes = 0;
    BuiltText m_lastBuild;
};
