#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vertical_text/base/background_measurer.h"
#include "vertical_text/base/hard_line_store.h"

namespace sarnel {

class HardLine;

// What progressive lookups leave to the background: the estimates that stand
// in for hard lines meanwhile, and the workers that measure those hard lines,
// nearest after a focus first. Belongs to the owning thread of its cache.
class ProgressiveWork {
public:
    // `deliver` takes in, on the owning thread, what the workers finished.
    explicit ProgressiveWork(BackgroundMeasurer::Deliver deliver) : m_deliver(std::move(deliver)) {}

    // Estimates into `lines` for the hard lines `sources[i]` of `text`, for
    // every index i of `later`, keyed by `keys` in the same order: one handed
    // over before is estimated as it was; the others are estimated at
    // `advance` per code unit and handed to the workers.
    void leaveToBackground(std::span<const HardLineSource> sources, const std::vector<std::size_t>& later,
                           std::vector<HardLineStore::Key> keys, const TextRope& text, qsizetype focus,
                           const RunStyleTable& styles, double advance,
                           std::vector<std::shared_ptr<const HardLine>>& lines);
    // The estimated length of a code unit along the line: from `measured`,
    // hard lines just measured, when they hold enough text; else the last
    // estimate, or the font's average character width at first.
    double advance(std::span<const std::shared_ptr<const HardLine>> measured, RunFonts& fonts, int styleId);
    // The hard lines the workers finished are no longer pending.
    void takeFinished(const std::vector<detail::MeasuredHardLine>& finished);

    // Whether `line` is an estimate whose hard line the workers have not measured yet.
    bool isPendingEstimate(const HardLine& line) const { return m_pendingEstimates.contains(&line); }
    // Changes whenever estimates stop being pending (their hard lines were
    // finished), and only then.
    std::uint64_t finishedGeneration() const { return m_finishedGeneration; }
    bool isBusy() const { return m_background && m_background->isBusy(); }
    // The part of what was handed to the workers that is measured, 0 to 1.
    double progress() const { return m_background ? m_background->progress() : 1.0; }
    void setFocus(qsizetype offset);
    // The shapes the workers measured so far, to look in too while they work.
    std::optional<detail::KnownShapes> workersShapes() const;

private:
    BackgroundMeasurer::Deliver m_deliver;
    // Hard lines handed to the workers and not yet back, with the estimates
    // that stand in for them meanwhile.
    std::unordered_map<HardLineStore::Key, std::shared_ptr<const HardLine>, detail::HardLineKeyHash> m_pending;
    std::unordered_set<const HardLine*> m_pendingEstimates;
    std::unique_ptr<BackgroundMeasurer> m_background;
    double m_advance = 0;
    std::uint64_t m_finishedGeneration = 0;
};

}  // namespace sarnel
