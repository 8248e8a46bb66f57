/*
 * Gives the caller an estimated hard line at once and queues the real measuring, holding each
 * estimate in a map until its result comes back. leaveToBackground fills that map and a matching
 * set of estimate addresses, and takeFinished empties both by key. The average advance is kept
 * between calls, so a lookup that measured little can still use an earlier one.
 */
#include "vertical_text/base/progressive_work.h"

#include "vertical_text/base/hard_line.h"

namespace sarnel {

namespace {

// Measured text an advance estimate needs before it is trusted.
constexpr qsizetype kEstimateSampleLength = 1024;

}  // namespace

void ProgressiveWork::leaveToBackground(std::span<const HardLineSource> sources, const std::vector<std::size_t>& later,
                                        std::vector<HardLineStore::Key> keys, const TextRope& text, qsizetype focus,
                                        const RunStyleTable& styles, double advance,
                                        std::vector<std::shared_ptr<const HardLine>>& lines) {
    if (later.empty()) return;
    EstimateShapes shapes(styles, advance);
    std::vector<BackgroundMeasurer::Job> jobs;
    for (std::size_t k = 0; k < later.size(); ++k) {
        const HardLineSource& source = sources[later[k]];
        // A new key gets a null entry here, so equal keys in one call share one estimate and one
        // job. The map copies the key, which leaves keys[k] free to be moved into the job.
        std::shared_ptr<const HardLine>& estimate = m_pending[keys[k]];
        if (!estimate) {
            estimate = HardLine::estimate(source.text, source.pieces, shapes);
            m_pendingEstimates.insert(estimate.get());
            jobs.push_back({std::move(keys[k]), text, source.start, source.text.size(),
                            std::vector<StylePiece>(source.pieces.begin(), source.pieces.end())});
        }
        lines[later[k]] = estimate;
    }
    if (!m_background) m_background = std::make_unique<BackgroundMeasurer>(m_deliver);
    m_background->setFocus(focus);
    m_background->add(std::move(jobs), styles);
}

double ProgressiveWork::advance(std::span<const std::shared_ptr<const HardLine>> measured, RunFonts& fonts,
                                int styleId) {
    double width = 0;
    qsizetype length = 0;
    for (const auto& line : measured) {
        for (const HardLineRun& run : line->runs()) {
            if (run.isRotated) continue;
            width += run.shape->width();
            length += run.shape->text().size();
        }
    }
    // For example, 1024 code units spanning 8192 give 8 each. A shorter sample leaves a positive
    // earlier value as it is.
    if (length >= kEstimateSampleLength) {
        m_advance = width / double(length);
    } else if (m_advance <= 0) {
        m_advance = fonts.metrics(styleId).averageCharWidth();
    }
    return m_advance;
}

void ProgressiveWork::takeFinished(const std::vector<detail::MeasuredHardLine>& finished) {
    for (const detail::MeasuredHardLine& done : finished) {
        const auto pending = m_pending.find(done.key);
        if (pending == m_pending.end()) continue;
        // The address is read and removed while the map entry still holds the estimate; left in
        // the set, it could match a later hard line allocated there.
        m_pendingEstimates.erase(pending->second.get());
        m_pending.erase(pending);
        ++m_finishedGeneration;
    }
}

void ProgressiveWork::setFocus(qsizetype offset) {
    // Before any workers exist the offset is dropped; leaveToBackground passes its own focus when
    // it creates them.
    if (m_background) m_background->setFocus(offset);
}

std::optional<detail::KnownShapes> ProgressiveWork::workersShapes() const {
    if (!m_background) return std::nullopt;
    return m_background->measuredShapes();
}

}  // namespace sarnel
