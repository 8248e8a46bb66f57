#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "vertical_text/base/callback_list.h"
#include "vertical_text/base/draw_cache.h"
#include "vertical_text/base/hard_line_store.h"
#include "vertical_text/base/owning_thread.h"
#include "vertical_text/base/progressive_work.h"
#include "vertical_text/base/run_shape.h"
#include "vertical_text/base/run_style.h"
#include "vertical_text/base/shape_cache.h"
#include "vertical_text/base/shape_measurer.h"

namespace sarnel {

class HardLine;

// Everything measured for vertical text that outlives one paragraph, in
// pieces with one job each: the interned styles (RunStyleTable) and this
// thread's fonts of them (RunFonts), the shape of every distinct run text
// (ShapeCache), the cut and measured hard lines (HardLineStore), what is left
// to the background (ProgressiveWork) and what drawing keeps at hand
// (DrawCache). This class hands requests to them and keeps them consistent.
// A painter keeps one cache across rebuilds, so an edit re-measures only what it touched.
// Shapes and hard lines are keyed by the layout ids of their styles, so texts
// that differ only in colours share them; what draws them names its own styles.
// The cache belongs to the thread that made it; every entry but the const
// ones checks that (OwningThread). Only while it measures hard lines do
// helper threads read its styles and shapes, each measuring new shapes into a
// ShapeMeasurer of its own.
class TextRunCache {
public:
    TextRunCache();
    ~TextRunCache();
    TextRunCache(const TextRunCache&) = delete;
    TextRunCache& operator=(const TextRunCache&) = delete;

    RunStyleTable& styles();
    const RunStyleTable& styles() const { return m_styles; }
    // The fonts of the styles on the cache's own thread.
    RunFonts& fonts();
    // The layouts and texts kept for drawing.
    DrawCache& drawing();

    // The shape of `text` styled by `pieces`, drawn upright or not, measured
    // on first request. The shape may have been measured for pieces of other colours.
    std::shared_ptr<const RunShape> shape(QStringView text, std::span<const StylePiece> pieces, bool upright = false);

    using HardLineSource = sarnel::HardLineSource;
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
        const TextRope& text;
        qsizetype focus = 0;
    };
    std::vector<std::shared_ptr<const HardLine>> hardLines(std::span<const HardLineSource> sources,
                                                           const Progressive& progressive);
    // Whether `line` is an estimate whose hard line the background has not
    // measured yet: a new build may keep it where the text did not change.
    bool isPendingEstimate(const HardLine& line) const { return m_progressive.isPendingEstimate(line); }
    // Changes whenever estimates stop being pending, and only then: a tree
    // whose estimates were all pending at one generation still has them so.
    std::uint64_t estimatesGeneration() const { return m_progressive.finishedGeneration(); }
    // Whether text from `start` to `end` is measured at once in a progressive
    // lookup about `focus`: it lies within more than a screenful of lines of it.
    static bool isNearFocus(qsizetype start, qsizetype end, qsizetype focus);
    // The code units text must reach into to be near `focus`, both ends in.
    static std::pair<qsizetype, qsizetype> nearFocusSpan(qsizetype focus);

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
    bool isMeasuringInBackground() const { return m_progressive.isBusy(); }
    // The part of what was handed to the background that is measured, 0 to 1.
    double backgroundProgress() const { return m_progressive.progress(); }
    // The background goes on nearest after this offset of the text.
    void setBackgroundFocus(qsizetype offset);
    // `listener` is called on this cache's thread whenever hard lines
    // measured in the background were taken in, and once when the background
    // work is over, for as long as the handle returned lives.
    [[nodiscard]] CallbackList::Handle addMeasuredListener(std::function<void()> listener);

    // Forgets shapes and hard lines no paragraph uses any more, after a build
    // of a text `builtLength` long. Cheap on average: it sweeps only once the
    // hard lines made since the last sweep hold a good part of that text, so
    // typing in one long paragraph, which makes a new version of it on every
    // key, keeps only a few versions that nothing draws.
    void prune(qsizetype builtLength);

    std::size_t shapeCount() const { return m_shapes.size(); }
    std::size_t hardLineCount() const { return m_hardLines.size(); }
    // How many shapes have been measured since the cache was made.
    std::size_t measuredShapeCount() const { return m_shapes.measuredCount(); }
    // The tables a shape may be found in: the cache's own and, while the
    // background works, what its workers measured so far.
    std::vector<detail::KnownShapes> knownShapes() const;

private:
    // Measures the hard lines `sources[i]` for every index of `missing`,
    // keyed by `missingKeys` in the same order, and keeps them.
    void measureAndKeep(std::span<const HardLineSource> sources, const std::vector<std::size_t>& missing,
                        std::vector<HardLineStore::Key> missingKeys,
                        std::vector<std::shared_ptr<const HardLine>>& lines);
    // Takes in the hard lines the background finished and, once it is done,
    // all the shapes it measured.
    void takeBackgroundWork(std::vector<detail::MeasuredHardLine> finished,
                            std::optional<detail::ShapeTable> measured);

    OwningThread m_thread;
    RunStyleTable m_styles;
    RunFonts m_fonts{m_styles};  // the owning thread's
    ShapeCache m_shapes;
    HardLineStore m_hardLines;
    DrawCache m_drawing{m_fonts};
    CallbackList m_measuredListeners;
    ProgressiveWork m_progressive;
    qsizetype m_textMadeSinceSweep = 0;  // code units of the hard lines made since the last sweep
};

}  // namespace sarnel
