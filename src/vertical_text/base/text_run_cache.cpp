#include "vertical_text/base/text_run_cache.h"

#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "vertical_text/base/background_measurer.h"
#include "vertical_text/base/hard_line.h"

namespace {

// Less new text than this is cut and measured on the calling thread alone:
// handing it out would cost more than it saves.
constexpr qsizetype kParallelTextLength = 16384;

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

// Measured text an advance estimate needs before it is trusted.
constexpr qsizetype kEstimateSampleLength = 1024;

constinit TextRunCache::Thresholds currentThresholds{kParallelTextLength, kBackgroundTextLength, kNearFocusLength};

}  // namespace

TextRunCache::Thresholds TextRunCache::defaultThresholds() {
    return {kParallelTextLength, kBackgroundTextLength, kNearFocusLength};
}

void TextRunCache::setThresholds(const Thresholds& thresholds) { currentThresholds = thresholds; }

bool TextRunCache::isNearFocus(qsizetype start, qsizetype end, qsizetype focus) {
    const qsizetype near = currentThresholds.nearFocus;
    return end >= focus - near && start <= focus + near;
}

void TextRunCache::makeKey(QStringView text, std::span<const StylePiece> pieces, Key& key) const {
    // The key is the layout ids and piece lengths, then the text. Whether a
    // piece has the same style as the one before is kept too, since cutting
    // and measuring join such pieces.
    key.text.resize(0);  // keeps the buffer
    key.text.reserve(text.size() + qsizetype(pieces.size()) * 3 + 1);
    key.text.append(QChar(char16_t(pieces.size())));
    int previousStyleId = -1;
    for (const StylePiece& piece : pieces) {
        const char16_t sameAsPrevious = piece.styleId == previousStyleId ? 0x8000 : 0;
        previousStyleId = piece.styleId;
        key.text.append(QChar(char16_t(m_styles.at(piece.styleId).layoutId | sameAsPrevious)));
        key.text.append(QChar(char16_t(piece.length >> 16)));
        key.text.append(QChar(char16_t(piece.length & 0xFFFF)));
    }
    key.text.append(text);
    key.hash = qHash(key.text);
}

namespace detail {

ShapeKey::ShapeKey(QStringView text, std::span<const StylePiece> pieces, const RunStyleTable& styles, bool upright)
    : hash(qHash(text)), text(text), pieces(pieces), styles(&styles) {
    int previousStyleId = -1;
    for (const StylePiece& piece : pieces) {
        hash = qHashMulti(hash, styles.at(piece.styleId).layoutId, piece.length, piece.styleId == previousStyleId);
        previousStyleId = piece.styleId;
    }
    constexpr std::size_t kUprightBit = std::size_t(1) << (sizeof(std::size_t) * 8 - 1);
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

}  // namespace detail

namespace {

// Keeps `shape` in `table` under `key`, unless a shape of the same hash is
// there already; returns it either way.
std::shared_ptr<const RunShape> store(detail::ShapeTable& table, const detail::ShapeKey& key,
                                      std::shared_ptr<const RunShape> shape) {
    std::shared_ptr<const RunShape>& slot = table[key.hash];
    if (!slot) slot = shape;
    return shape;
}

// The shape of `key` in `table`, if there.
std::shared_ptr<const RunShape> find(const detail::ShapeTable& table, const detail::ShapeKey& key) {
    const auto found = table.constFind(key.hash);
    return found != table.cend() && key.matches(**found) ? *found : nullptr;
}

}  // namespace

ShapeMeasurer::ShapeMeasurer(const TextRunCache& cache) : ShapeMeasurer(cache.m_styles, cache.knownShapes()) {}

ShapeMeasurer::ShapeMeasurer(const RunStyleTable& styles, std::vector<detail::KnownShapes> known)
    : m_styles(styles), m_known(std::move(known)), m_fonts(styles) {}

namespace {

// The shape of `key` in `known`, if there.
std::shared_ptr<const RunShape> find(const detail::KnownShapes& known, const detail::ShapeKey& key) {
    std::shared_lock<std::shared_mutex> lock;
    if (known.lock) lock = std::shared_lock(*known.lock);
    return find(*known.table, key);
}

}  // namespace

std::shared_ptr<const RunShape> ShapeMeasurer::shape(QStringView text, std::span<const StylePiece> pieces,
                                                     bool upright) {
    const detail::ShapeKey key(text, pieces, m_styles, upright);
    for (const detail::KnownShapes& known : m_known) {
        if (std::shared_ptr<const RunShape> found = find(known, key)) return found;
    }
    if (std::shared_ptr<const RunShape> found = find(m_measured, key)) return found;
    return store(m_measured, key, std::make_shared<const RunShape>(text.toString(), pieces, m_fonts, upright));
}

std::vector<detail::KnownShapes> TextRunCache::knownShapes() const {
    std::vector<detail::KnownShapes> known{{&m_shapes, nullptr}};
    if (m_background) known.push_back(m_background->measuredShapes());
    return known;
}

std::shared_ptr<const RunShape> TextRunCache::shape(QStringView text, std::span<const StylePiece> pieces,
                                                    bool upright) {
    const detail::ShapeKey key(text, pieces, m_styles, upright);
    for (const detail::KnownShapes& known : knownShapes()) {
        if (std::shared_ptr<const RunShape> found = find(known, key)) return found;
    }
    ++m_measuredShapes;
    return store(m_shapes, key, std::make_shared<const RunShape>(text.toString(), pieces, m_fonts, upright));
}

void TextRunCache::adopt(detail::ShapeTable measured) {
    // The smaller table goes into the larger: a whole book measured in the
    // background is taken as it is.
    const std::size_t before = std::size_t(m_shapes.size());
    if (m_shapes.size() < measured.size()) std::swap(m_shapes, measured);
    detail::addShapes(m_shapes, measured);
    m_measuredShapes += std::size_t(m_shapes.size()) - before;
}

TextRunCache::TextRunCache() = default;

TextRunCache::~TextRunCache() = default;

void TextRunCache::lookUp(std::span<const HardLineSource> sources, std::vector<std::shared_ptr<const HardLine>>& lines,
                          std::vector<std::size_t>& missing, std::vector<Key>& missingKeys) const {
    lines.assign(sources.size(), nullptr);
    Key key;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        makeKey(sources[i].text, sources[i].pieces, key);
        const auto found = m_hardLines.find(key);
        if (found != m_hardLines.end()) {
            lines[i] = found->second;
        } else {
            missing.push_back(i);
            missingKeys.push_back({QString(key.text.constData(), key.text.size()), key.hash});
        }
    }
}

std::vector<std::shared_ptr<const HardLine>> TextRunCache::hardLines(std::span<const HardLineSource> sources) {
    std::vector<std::shared_ptr<const HardLine>> lines;
    std::vector<std::size_t> missing;
    std::vector<Key> missingKeys;
    lookUp(sources, lines, missing, missingKeys);
    measureAndKeep(sources, missing, std::move(missingKeys), lines);
    return lines;
}

void TextRunCache::measureAndKeep(std::span<const HardLineSource> sources, const std::vector<std::size_t>& missing,
                                  std::vector<Key> missingKeys, std::vector<std::shared_ptr<const HardLine>>& lines) {
    buildHardLines(sources, missing, lines);
    for (std::size_t index : missing) m_textMadeSinceSweep += sources[index].text.size();
    // The same hard line twice in one text is kept once.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        lines[missing[i]] = m_hardLines.try_emplace(std::move(missingKeys[i]), lines[missing[i]]).first->second;
    }
}

std::vector<std::shared_ptr<const HardLine>> TextRunCache::hardLines(std::span<const HardLineSource> sources,
                                                                     const Progressive& progressive) {
    std::vector<std::shared_ptr<const HardLine>> lines;
    std::vector<std::size_t> missing;
    std::vector<Key> missingKeys;
    lookUp(sources, lines, missing, missingKeys);
    qsizetype newText = 0;
    for (std::size_t index : missing) newText += sources[index].text.size();
    if (newText <= currentThresholds.backgroundText) {
        measureAndKeep(sources, missing, std::move(missingKeys), lines);
        return lines;
    }

    // New text near the focus is measured now; the rest is estimated and
    // handed to the background, unless it is there already.
    const auto startOf = [&](std::size_t index) { return qsizetype(sources[index].text.data() - progressive.text.constData()); };
    std::vector<std::size_t> now;
    std::vector<Key> nowKeys;
    std::vector<std::size_t> later;
    std::vector<Key> laterKeys;
    for (std::size_t k = 0; k < missing.size(); ++k) {
        const qsizetype start = startOf(missing[k]);
        const qsizetype end = start + sources[missing[k]].text.size();
        const bool near = isNearFocus(start, end, progressive.focus);
        (near ? now : later).push_back(missing[k]);
        (near ? nowKeys : laterKeys).push_back(std::move(missingKeys[k]));
    }
    measureAndKeep(sources, now, std::move(nowKeys), lines);
    if (later.empty()) return lines;

    std::vector<std::shared_ptr<const HardLine>> measuredNow;
    for (std::size_t index : now) measuredNow.push_back(lines[index]);
    const int styleId = sources[later.front()].pieces.empty() ? 0 : sources[later.front()].pieces.front().styleId;
    EstimateShapes shapes(m_styles, estimatedAdvance(measuredNow, styleId));
    std::vector<BackgroundMeasurer::Job> jobs;
    for (std::size_t k = 0; k < later.size(); ++k) {
        const HardLineSource& source = sources[later[k]];
        std::shared_ptr<const HardLine>& estimate = m_pending[laterKeys[k]];
        if (estimate) {
            lines[later[k]] = estimate;
            continue;
        }
        estimate = HardLine::estimate(source.text, source.pieces, shapes);
        m_pendingEstimates.insert(estimate.get());
        lines[later[k]] = estimate;
        jobs.push_back({std::move(laterKeys[k]), progressive.text, startOf(later[k]), source.text.size(),
                        std::vector<StylePiece>(source.pieces.begin(), source.pieces.end())});
    }
    if (!m_background) {
        m_background = std::make_unique<BackgroundMeasurer>(
            [this](std::vector<detail::MeasuredHardLine> finished, std::optional<detail::ShapeTable> measured) {
                takeBackgroundWork(std::move(finished), std::move(measured));
            });
    }
    m_background->setFocus(progressive.focus);
    m_background->add(std::move(jobs), m_styles);
    return lines;
}

double TextRunCache::estimatedAdvance(std::span<const std::shared_ptr<const HardLine>> measured, int styleId) {
    double width = 0;
    qsizetype length = 0;
    for (const auto& line : measured) {
        for (const HardLineRun& run : line->runs()) {
            if (run.isRotated) continue;
            width += run.shape->width();
            length += run.shape->text().size();
        }
    }
    if (length >= kEstimateSampleLength) {
        m_estimatedAdvance = width / double(length);
    } else if (m_estimatedAdvance <= 0) {
        m_estimatedAdvance = m_fonts.metrics(styleId).averageCharWidth();
    }
    return m_estimatedAdvance;
}

void TextRunCache::takeBackgroundWork(std::vector<detail::MeasuredHardLine> finished,
                                      std::optional<detail::ShapeTable> measured) {
    if (measured) adopt(std::move(*measured));
    for (detail::MeasuredHardLine& done : finished) {
        const auto pending = m_pending.find(done.key);
        if (pending != m_pending.end()) {
            m_pendingEstimates.erase(pending->second.get());
            m_pending.erase(pending);
        }
        m_textMadeSinceSweep += done.line->length();
        m_hardLines.try_emplace(std::move(done.key), std::move(done.line));
    }
    // A listener may add or remove listeners.
    const auto listeners = m_measuredListeners;
    for (const auto& [id, listener] : listeners) listener();
}

bool TextRunCache::isMeasuringInBackground() const { return m_background && m_background->isBusy(); }

double TextRunCache::backgroundProgress() const { return m_background ? m_background->progress() : 1.0; }

void TextRunCache::setBackgroundFocus(qsizetype offset) {
    if (m_background) m_background->setFocus(offset);
}

int TextRunCache::addMeasuredListener(std::function<void()> listener) {
    m_measuredListeners.emplace(m_nextListenerId, std::move(listener));
    return m_nextListenerId++;
}

void TextRunCache::removeMeasuredListener(int id) { m_measuredListeners.erase(id); }

void TextRunCache::buildHardLines(std::span<const HardLineSource> sources, const std::vector<std::size_t>& missing,
                                  std::vector<std::shared_ptr<const HardLine>>& lines) {
    qsizetype newText = 0;
    for (std::size_t index : missing) newText += sources[index].text.size();
    const int threads = newText < currentThresholds.parallelText ? 1 : std::max(1, QThread::idealThreadCount());

    // Threads take the next hard line until none is left; the calling thread
    // works too, so the build finishes even when no helper gets to start.
    // Each thread makes and drops its own fonts and hands over what it measured.
    // A thread that fails stops the others; the failure is raised once all are done.
    std::atomic<std::size_t> next = 0;
    const auto count = static_cast<std::size_t>(threads);
    std::vector<detail::ShapeTable> measured(count);
    std::vector<std::exception_ptr> failures(count);
    const auto work = [&](std::size_t thread) {
        try {
            ShapeMeasurer measurer(*this);
            for (std::size_t i = next++; i < missing.size(); i = next++) {
                const HardLineSource& source = sources[missing[i]];
                lines[missing[i]] = std::make_shared<const HardLine>(source.text, source.pieces, measurer);
            }
            measured[thread] = measurer.takeMeasured();
        } catch (...) {
            failures[thread] = std::current_exception();
            next = missing.size();
        }
    };
    QList<QFuture<void>> helpers;
    for (std::size_t t = 1; t < count; ++t) helpers << QtConcurrent::run(work, t);
    work(0);
    for (QFuture<void>& helper : helpers) helper.waitForFinished();
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
    for (detail::ShapeTable& table : measured) adopt(std::move(table));
}

std::size_t TextRunCache::LayoutKeyHash::operator()(const LayoutKey& key) const noexcept {
    std::size_t hash = qHash(key.shapeId);
    for (const StylePiece& piece : key.pieces) hash = qHashMulti(hash, piece.length, piece.styleId);
    return hash;
}

const QTextLayout& TextRunCache::layoutFor(const RunShape& shape, std::span<const StylePiece> pieces) {
    LayoutKey key{shape.id(), std::vector<StylePiece>(pieces.begin(), pieces.end())};
    if (const auto* found = m_layouts.find(key)) return **found;
    return *m_layouts.insert(key, shape.createLayout(key.pieces, m_fonts));
}

const QStaticText* TextRunCache::staticTextFor(const RunShape& shape, int styleId) {
    const DrawnKey key{shape.id(), styleId};
    std::optional<QStaticText>* found = m_drawn.find(key);
    if (!found) {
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

void TextRunCache::prune(qsizetype builtLength) {
    // Shapes are held by hard lines, so there is garbage to sweep only once
    // hard lines have been replaced by new ones.
    if (m_textMadeSinceSweep <= builtLength / 4 + kSweepSlack) return;
    m_textMadeSinceSweep = 0;
    // Hard lines first: they hold the shapes of their runs.
    std::erase_if(m_hardLines, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::unordered_set<std::uint64_t> dropped;
    m_shapes.removeIf([&dropped](const auto& entry) {
        if (entry.value().use_count() > 1) return false;
        dropped.insert(entry.value()->id());
        return true;
    });
    m_layouts.eraseIf([&dropped](const LayoutKey& key) { return dropped.contains(key.shapeId); });
    m_drawn.eraseIf([&dropped](const DrawnKey& key) { return dropped.contains(key.shapeId); });
}
