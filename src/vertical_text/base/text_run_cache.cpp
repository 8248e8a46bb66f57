#include "vertical_text/base/text_run_cache.h"

#include "vertical_text/base/hard_line.h"

namespace sarnel {

namespace {

// Text that hard lines made since the last sweep may hold beyond a quarter of
// the last paragraph's before the cache sweeps: enough that a sweep, which
// visits every kept hard line and shape, is rare while typing in short lines.
constexpr qsizetype kSweepSlack = 16384;

// A progressive lookup leaves new text to the background only when there is
// more than this of it: less is measured at once in a blink.
constexpr qsizetype kBackgroundTextLength = 262144;

// A progressive lookup measures at once what lies within this much of its
// focus: more than a screenful of lines.
constexpr qsizetype kNearFocusLength = 16384;

qsizetype backgroundLength = kBackgroundTextLength;
qsizetype nearFocusLength = kNearFocusLength;

}  // namespace

TextRunCache::Thresholds TextRunCache::defaultThresholds() {
    return {HardLineStore::defaultParallelTextLength(), kBackgroundTextLength, kNearFocusLength};
}

void TextRunCache::setThresholds(const Thresholds& thresholds) {
    HardLineStore::setParallelTextLength(thresholds.parallelText);
    backgroundLength = thresholds.backgroundText;
    nearFocusLength = thresholds.nearFocus;
}

bool TextRunCache::isNearFocus(qsizetype start, qsizetype end, qsizetype focus) {
    const auto [from, to] = nearFocusSpan(focus);
    return end >= from && start <= to;
}

std::pair<qsizetype, qsizetype> TextRunCache::nearFocusSpan(qsizetype focus) {
    return {focus - nearFocusLength, focus + nearFocusLength};
}

ShapeMeasurer::ShapeMeasurer(const TextRunCache& cache) : ShapeMeasurer(cache.styles(), cache.knownShapes()) {}

TextRunCache::TextRunCache()
    : m_progressive([this](std::vector<detail::MeasuredHardLine> finished, std::optional<detail::ShapeTable> measured) {
          takeBackgroundWork(std::move(finished), std::move(measured));
      }) {}

TextRunCache::~TextRunCache() = default;

RunStyleTable& TextRunCache::styles() {
    m_thread.check("TextRunCache::styles");
    return m_styles;
}

RunFonts& TextRunCache::fonts() {
    m_thread.check("TextRunCache::fonts");
    return m_fonts;
}

DrawCache& TextRunCache::drawing() {
    m_thread.check("TextRunCache::drawing");
    return m_drawing;
}

std::vector<detail::KnownShapes> TextRunCache::knownShapes() const {
    std::vector<detail::KnownShapes> known{m_shapes.known()};
    if (const std::optional<detail::KnownShapes> workers = m_progressive.workersShapes()) known.push_back(*workers);
    return known;
}

std::shared_ptr<const RunShape> TextRunCache::shape(QStringView text, std::span<const StylePiece> pieces,
                                                    bool upright) {
    m_thread.check("TextRunCache::shape");
    const detail::ShapeKey key(text, pieces, m_styles, upright);
    std::vector<detail::KnownShapes> others;
    if (const std::optional<detail::KnownShapes> workers = m_progressive.workersShapes()) others.push_back(*workers);
    return m_shapes.shape(key, others, m_fonts);
}

std::vector<std::shared_ptr<const HardLine>> TextRunCache::hardLines(std::span<const HardLineSource> sources) {
    m_thread.check("TextRunCache::hardLines");
    std::vector<std::shared_ptr<const HardLine>> lines;
    std::vector<std::size_t> missing;
    std::vector<HardLineStore::Key> missingKeys;
    m_hardLines.lookUp(sources, m_styles, lines, missing, missingKeys);
    measureAndKeep(sources, missing, std::move(missingKeys), lines);
    return lines;
}

void TextRunCache::measureAndKeep(std::span<const HardLineSource> sources, const std::vector<std::size_t>& missing,
                                  std::vector<HardLineStore::Key> missingKeys,
                                  std::vector<std::shared_ptr<const HardLine>>& lines) {
    if (missing.empty()) return;
    for (detail::ShapeTable& measured : HardLineStore::measure(sources, missing, m_styles, knownShapes(), lines)) {
        m_shapes.adopt(std::move(measured));
    }
    // The same hard line twice in one text is kept once.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        m_textMadeSinceSweep += sources[missing[i]].text.size();
        lines[missing[i]] = m_hardLines.keep(std::move(missingKeys[i]), lines[missing[i]]);
    }
}

std::vector<std::shared_ptr<const HardLine>> TextRunCache::hardLines(std::span<const HardLineSource> sources,
                                                                     const Progressive& progressive) {
    m_thread.check("TextRunCache::hardLines");
    std::vector<std::shared_ptr<const HardLine>> lines;
    std::vector<std::size_t> missing;
    std::vector<HardLineStore::Key> missingKeys;
    m_hardLines.lookUp(sources, m_styles, lines, missing, missingKeys);
    qsizetype newText = 0;
    for (std::size_t index : missing) newText += sources[index].text.size();
    if (newText <= backgroundLength) {
        measureAndKeep(sources, missing, std::move(missingKeys), lines);
        return lines;
    }

    // New text near the focus is measured now; the rest is estimated and
    // handed to the background, unless it is there already.
    std::vector<std::size_t> now;
    std::vector<HardLineStore::Key> nowKeys;
    std::vector<std::size_t> later;
    std::vector<HardLineStore::Key> laterKeys;
    for (std::size_t k = 0; k < missing.size(); ++k) {
        const qsizetype start = sources[missing[k]].start;
        const bool near = isNearFocus(start, start + sources[missing[k]].text.size(), progressive.focus);
        (near ? now : later).push_back(missing[k]);
        (near ? nowKeys : laterKeys).push_back(std::move(missingKeys[k]));
    }
    measureAndKeep(sources, now, std::move(nowKeys), lines);
    if (later.empty()) return lines;
    std::vector<std::shared_ptr<const HardLine>> measuredNow;
    for (std::size_t index : now) measuredNow.push_back(lines[index]);
    const int styleId = sources[later.front()].pieces.empty() ? 0 : sources[later.front()].pieces.front().styleId;
    const double advance = m_progressive.advance(measuredNow, m_fonts, styleId);
    m_progressive.leaveToBackground(sources, later, std::move(laterKeys), progressive.text, progressive.focus,
                                    m_styles, advance, lines);
    return lines;
}

void TextRunCache::takeBackgroundWork(std::vector<detail::MeasuredHardLine> finished,
                                      std::optional<detail::ShapeTable> measured) {
    m_thread.check("TextRunCache::takeBackgroundWork");
    if (measured) m_shapes.adopt(std::move(*measured));
    m_progressive.takeFinished(finished);
    for (detail::MeasuredHardLine& done : finished) {
        m_textMadeSinceSweep += done.line->length();
        m_hardLines.keep(std::move(done.key), std::move(done.line));
    }
    m_measuredListeners.callAll();
}

void TextRunCache::setBackgroundFocus(qsizetype offset) {
    m_thread.check("TextRunCache::setBackgroundFocus");
    m_progressive.setFocus(offset);
}

CallbackList::Handle TextRunCache::addMeasuredListener(std::function<void()> listener) {
    m_thread.check("TextRunCache::addMeasuredListener");
    return m_measuredListeners.add(std::move(listener));
}

void TextRunCache::prune(qsizetype builtLength) {
    m_thread.check("TextRunCache::prune");
    // Shapes are held by hard lines, so there is garbage to sweep only once
    // hard lines have been replaced by new ones.
    if (m_textMadeSinceSweep <= builtLength / 4 + kSweepSlack) return;
    m_textMadeSinceSweep = 0;
    // Hard lines first: they hold the shapes of their runs.
    m_hardLines.sweep();
    m_drawing.forget(m_shapes.sweep());
}

}  // namespace sarnel
