#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "vertical_text/base/run_style.h"
#include "vertical_text/base/hard_line_store.h"
#include "vertical_text/base/owning_thread.h"
#include "vertical_text/base/shape_measurer.h"

namespace sarnel {

class HardLine;

// Cuts and measures hard lines on worker threads of its own while the owning
// thread goes on with estimates of them, those nearest after a focus position
// first. The workers read a copy of the style table and look only at the
// shapes they measured themselves (one table for all of them, under a lock),
// so nothing the owning thread changes is read by them.
// The hard lines they finish reach the owning thread a batch at a time, at
// most every few hundred milliseconds, so that laying out again with them
// stays rare. Their shapes stay in the workers' table, where the owning
// thread may look too, and are handed over with it when all is done: a book
// has hundreds of thousands of distinct words, each kept once.
class BackgroundMeasurer {
public:
    // A hard line to measure: its cache key and its stretch of a whole text.
    struct Job {
        detail::HardLineKey key;
        TextRope text;  // the whole text the hard line is part of, shared
        qsizetype start = 0;
        qsizetype length = 0;
        std::vector<StylePiece> pieces;
    };
    using Finished = detail::MeasuredHardLine;
    // What the workers finished since the last delivery and, once everything
    // queued is done, all the shapes they measured.
    using Deliver = std::function<void(std::vector<Finished>, std::optional<detail::ShapeTable>)>;

    explicit BackgroundMeasurer(Deliver deliver);
    // Stops the workers once their current hard line is done; what they
    // finished and did not deliver is dropped.
    ~BackgroundMeasurer();
    BackgroundMeasurer(const BackgroundMeasurer&) = delete;
    BackgroundMeasurer& operator=(const BackgroundMeasurer&) = delete;

    // Queues `jobs`; `styles` knows every style they name.
    void add(std::vector<Job> jobs, const RunStyleTable& styles);
    // The jobs nearest at or after `position` go first.
    void setFocus(qsizetype position) { m_focus = position; }
    // True until everything queued is measured and delivered.
    bool isBusy() const;
    // The part of the text queued since the measurer was last idle that is measured, 0 to 1.
    double progress() const;
    // The shapes the workers measured and not yet handed over, to look in on
    // the owning thread (under the lock: the workers add to them meanwhile).
    detail::KnownShapes measuredShapes() const { return {&m_measuredShapes, &m_measuredShapesLock}; }

private:
    void startWorkers();
    void stopWorkers();
    void work();
    void deliverFinished();

    Deliver m_deliver;
    std::unique_ptr<RunStyleTable> m_styles;  // the workers' copy
    QThreadPool m_pool;
    QObject m_context;  // lives on the owning thread: what workers post runs there
    QTimer m_timer;
    std::atomic<qsizetype> m_focus = 0;
    std::atomic<bool> m_stopping = false;
    bool m_working = false;  // jobs were added since idleness was last delivered

    mutable std::mutex m_mutex;  // guards what follows
    std::multimap<qsizetype, Job> m_jobs;  // by start in the text
    std::vector<Finished> m_finished;
    int m_running = 0;
    qsizetype m_queuedLength = 0;
    qsizetype m_doneLength = 0;

    // The shapes the workers measured: a worker finds them here instead of
    // measuring them again. Handed over to the owning thread when the work is done.
    mutable std::shared_mutex m_measuredShapesLock;
    detail::ShapeTable m_measuredShapes;
};

}  // namespace sarnel
