#include "vertical_text/base/text_run_cache.h"

#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

#include "vertical_text/base/hard_line.h"

namespace {

// Less new text than this is cut and measured on the calling thread alone:
// handing it out would cost more than it saves.
constexpr qsizetype kParallelTextLength = 16384;

}  // namespace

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

bool ShapeKey::operator==(const ShapeKey& other) const {
    if (hash != other.hash || pieces.size() != other.pieces.size() || text != other.text) return false;
    // Pieces match when they lay out alike and join alike: the same lengths,
    // styles of the same layout, and the same neighbours of one style.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const StylePiece& a = pieces[i];
        const StylePiece& b = other.pieces[i];
        if (a.length != b.length || styles->at(a.styleId).layoutId != styles->at(b.styleId).layoutId) return false;
        if (i > 0 && (a.styleId == pieces[i - 1].styleId) != (b.styleId == other.pieces[i - 1].styleId)) return false;
    }
    return true;
}

}  // namespace detail

namespace {

// Stores `shape` under a key that views the shape's own text and pieces.
const std::shared_ptr<const RunShape>& store(detail::ShapeTable& table, const detail::ShapeKey& lookedUp,
                                             std::shared_ptr<const RunShape> shape) {
    detail::ShapeKey key = lookedUp;
    key.text = shape->text();
    key.pieces = shape->pieces();
    return *table.emplace(key, std::move(shape));
}

}  // namespace

ShapeMeasurer::ShapeMeasurer(const TextRunCache& cache) : m_cache(cache), m_fonts(cache.m_styles) {}

std::shared_ptr<const RunShape> ShapeMeasurer::shape(QStringView text, std::span<const StylePiece> pieces,
                                                     bool upright) {
    const detail::ShapeKey key(text, pieces, m_cache.m_styles, upright);
    auto found = m_cache.m_shapes.constFind(key);
    if (found != m_cache.m_shapes.cend()) return *found;
    found = m_measured.constFind(key);
    if (found != m_measured.cend()) return *found;
    return store(m_measured, key, std::make_shared<const RunShape>(text.toString(), pieces, m_fonts, upright));
}

std::shared_ptr<const RunShape> TextRunCache::shape(QStringView text, std::span<const StylePiece> pieces,
                                                    bool upright) {
    const detail::ShapeKey key(text, pieces, m_styles, upright);
    const auto found = m_shapes.constFind(key);
    if (found != m_shapes.cend()) return *found;
    ++m_measuredShapes;
    return store(m_shapes, key, std::make_shared<const RunShape>(text.toString(), pieces, m_fonts, upright));
}

void TextRunCache::adopt(detail::ShapeTable measured) {
    if (m_shapes.isEmpty()) {
        m_measuredShapes += std::size_t(measured.size());
        m_shapes = std::move(measured);
        return;
    }
    m_shapes.reserve(m_shapes.size() + measured.size());
    for (auto entry = measured.cbegin(); entry != measured.cend(); ++entry) {
        std::shared_ptr<const RunShape>& slot = m_shapes[entry.key()];
        if (!slot) {
            slot = entry.value();
            ++m_measuredShapes;
        }
    }
}

std::vector<std::shared_ptr<const HardLine>> TextRunCache::hardLines(std::span<const HardLineSource> sources) {
    std::vector<std::shared_ptr<const HardLine>> lines(sources.size());
    std::vector<std::size_t> missing;
    std::vector<Key> missingKeys;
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
    buildHardLines(sources, missing, lines);
    // The same hard line twice in one text is kept once.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        lines[missing[i]] = m_hardLines.try_emplace(std::move(missingKeys[i]), lines[missing[i]]).first->second;
    }
    return lines;
}

void TextRunCache::buildHardLines(std::span<const HardLineSource> sources, const std::vector<std::size_t>& missing,
                                  std::vector<std::shared_ptr<const HardLine>>& lines) {
    qsizetype newText = 0;
    for (std::size_t index : missing) newText += sources[index].text.size();
    const int threads = newText < kParallelTextLength ? 1 : std::max(1, QThread::idealThreadCount());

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

void TextRunCache::prune() {
    // Shapes are held by hard lines, so there is garbage to sweep only once
    // hard lines have been dropped; a sweep waits until twice as many hard
    // lines are kept as the last paragraph uses.
    if (m_hardLines.size() < 2 * m_lastBuild.hardLines.size() + 1024) return;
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
