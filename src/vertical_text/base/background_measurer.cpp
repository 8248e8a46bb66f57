#include "vertical_text/base/background_measurer.h"

#include <QThread>
#include <iterator>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "vertical_text/base/hard_line.h"

namespace sarnel {

namespace {

// A worker hands what it finished over after about this much text, so that
// the owning thread gets it in good time without taking it line by line.
constexpr qsizetype kHandOverLength = 65536;

// How often the owning thread takes in what the workers finished.
constexpr int kDeliveryIntervalMs = 300;

// Gives the pages that freed memory left wholly unused back to the system.
// Shaping a book frees far more than it keeps, in small pieces between the
// shapes it keeps, and the C library returns only the free end of a heap on
// its own: without this the resident size would follow what the workers
// once used rather than what the document holds. A trim takes a millisecond
// or two, once per delivery.
void releaseFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

BackgroundMeasurer::BackgroundMeasurer(Deliver deliver) : m_deliver(std::move(deliver)) {
    m_pool.setMaxThreadCount(measuringThreadCount());
    // Drawing and typing on the owning thread come first.
    m_pool.setThreadPriority(QThread::LowPriority);
    m_timer.setInterval(kDeliveryIntervalMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_context, [this] { deliverFinished(); });
}

BackgroundMeasurer::~BackgroundMeasurer() { stopWorkers(); }

void BackgroundMeasurer::add(std::vector<Job> jobs, const RunStyleTable& styles) {
    if (jobs.empty()) return;
    if (!m_styles || m_styles->size() < styles.size()) {
        // The workers read their copy of the styles: take a new one while none
        // runs. It has every style of the old one under the same id.
        stopWorkers();
        m_styles = std::make_unique<RunStyleTable>(styles);
    }
    {
        const std::lock_guard lock(m_mutex);
        for (Job& job : jobs) {
            m_queuedLength += job.length;
            m_jobs.emplace(job.start, std::move(job));
        }
    }
    startWorkers();
    m_working = true;
    if (!m_timer.isActive()) m_timer.start();
}

bool BackgroundMeasurer::isBusy() const {
    const std::lock_guard lock(m_mutex);
    return !m_jobs.empty() || m_running > 0 || !m_finished.empty();
}

double BackgroundMeasurer::progress() const {
    const std::lock_guard lock(m_mutex);
    return m_queuedLength == 0 ? 1.0 : double(m_doneLength) / double(m_queuedLength);
}

void BackgroundMeasurer::startWorkers() {
    const std::lock_guard lock(m_mutex);
    const int wanted = std::min(m_pool.maxThreadCount(), int(m_jobs.size()));
    while (m_running < wanted) {
        ++m_running;
        m_pool.start([this] { work(); });
    }
}

void BackgroundMeasurer::stopWorkers() {
    m_stopping = true;
    m_pool.waitForDone();
    m_stopping = false;
}

void BackgroundMeasurer::work() {
    ShapeMeasurer measurer(*m_styles, {measuredShapes()});
    std::vector<Finished> finished;
    qsizetype finishedLength = 0;
    const auto handOver = [&] {
        const detail::ShapeTable measured = measurer.takeMeasured();
        {
            // A shape another worker measured meanwhile is kept once.
            const std::unique_lock lock(m_measuredShapesLock);
            detail::addShapes(m_measuredShapes, measured);
        }
        const std::lock_guard lock(m_mutex);
        m_finished.insert(m_finished.end(), std::make_move_iterator(finished.begin()),
                          std::make_move_iterator(finished.end()));
        m_doneLength += finishedLength;
        finished.clear();
        finishedLength = 0;
    };
    for (;;) {
        Job job;
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping || m_jobs.empty()) break;
            auto next = m_jobs.lower_bound(m_focus);
            if (next == m_jobs.end()) next = m_jobs.begin();
            job = std::move(next->second);
            m_jobs.erase(next);
        }
        try {
            QString copy;
            const QStringView text = job.text.stretch(job.start, job.length, copy);
            finished.push_back({std::move(job.key), std::make_shared<const HardLine>(text, job.pieces, measurer)});
        } catch (...) {
            // Left as its estimate: a failed measurement only costs exactness.
        }
        finishedLength += job.length;
        if (finishedLength >= kHandOverLength) handOver();
    }
    handOver();
    bool last = false;
    {
        const std::lock_guard lock(m_mutex);
        last = --m_running == 0;
    }
    // The last worker to stop has the rest delivered at once, not at the next tick.
    if (last) QMetaObject::invokeMethod(&m_context, [this] { deliverFinished(); }, Qt::QueuedConnection);
}

void BackgroundMeasurer::deliverFinished() {
    std::vector<Finished> finished;
    std::optional<detail::ShapeTable> measured;
    bool idle = false;
    {
        const std::lock_guard lock(m_mutex);
        finished.swap(m_finished);
        idle = m_jobs.empty() && m_running == 0;
        if (idle) m_queuedLength = m_doneLength = 0;
    }
    if (idle) {
        m_timer.stop();
        // No worker runs: what they measured is the owning thread's now.
        const std::unique_lock lock(m_measuredShapesLock);
        measured = std::exchange(m_measuredShapes, {});
    }
    // Becoming idle is delivered once, with or without a last batch.
    if (finished.empty() && !(idle && m_working)) return;
    m_working = !idle;
    m_deliver(std::move(finished), std::move(measured));
    releaseFreedMemory();
}

}  // namespace sarnel
