#include "vertical_text/base/hard_line_store.h"

#include <QFuture>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <exception>

#include "vertical_text/base/hard_line.h"

namespace sarnel {

namespace {

// Less new text than this is cut and measured on the calling thread alone:
// handing it out would cost more than it saves.
constexpr qsizetype kParallelTextLength = 16384;

constexpr int kMaxMeasuringThreads = 4;

qsizetype parallelLength = kParallelTextLength;

}  // namespace

int measuringThreadCount() { return std::clamp(QThread::idealThreadCount(), 1, kMaxMeasuringThreads); }

qsizetype HardLineStore::defaultParallelTextLength() { return kParallelTextLength; }

void HardLineStore::setParallelTextLength(qsizetype length) { parallelLength = length; }

HardLineStore::Key HardLineStore::keyOf(QStringView text, std::span<const StylePiece> pieces,
                                        const RunStyleTable& styles) {
    // The layout ids and lengths of the pieces as they lay out, and the
    // text: a hard line is cut and measured alike whatever its colours.
    const StylePieces laidOut = layoutPieces(pieces, styles);
    std::size_t layout = qHash(laidOut.size());
    for (const StylePiece& piece : laidOut) {
        layout = qHashMulti(layout, styles.at(piece.styleId).layoutId, piece.length);
    }
    constexpr std::size_t kFirstSeed = 0x2545F4914F6CDD1DULL;
    constexpr std::size_t kSecondSeed = 0x9E3779B97F4A7C15ULL;
    return {qHashMulti(qHash(text, kFirstSeed), layout), qHashMulti(qHash(text, kSecondSeed), layout, text.size())};
}

void HardLineStore::lookUp(std::span<const HardLineSource> sources, const RunStyleTable& styles,
                           std::vector<std::shared_ptr<const HardLine>>& lines, std::vector<std::size_t>& missing,
                           std::vector<Key>& missingKeys) const {
    lines.assign(sources.size(), nullptr);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Key key = keyOf(sources[i].text, sources[i].pieces, styles);
        const auto found = m_lines.find(key);
        if (found != m_lines.end()) {
            lines[i] = found->second;
        } else {
            missing.push_back(i);
            missingKeys.push_back(std::move(key));
        }
    }
}

std::shared_ptr<const HardLine> HardLineStore::keep(Key key, std::shared_ptr<const HardLine> line) {
    return m_lines.try_emplace(std::move(key), std::move(line)).first->second;
}

void HardLineStore::sweep() {
    std::erase_if(m_lines, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::vector<detail::ShapeTable> HardLineStore::measure(std::span<const HardLineSource> sources,
                                                       const std::vector<std::size_t>& missing,
                                                       const RunStyleTable& styles,
                                                       const std::vector<detail::KnownShapes>& known,
                                                       std::vector<std::shared_ptr<const HardLine>>& lines) {
    qsizetype newText = 0;
    for (std::size_t index : missing) newText += sources[index].text.size();
    const int threads = newText < parallelLength ? 1 : measuringThreadCount();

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
            ShapeMeasurer measurer(styles, known);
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
    return measured;
}

}  // namespace sarnel
