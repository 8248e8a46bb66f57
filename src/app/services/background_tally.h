#pragma once

#include <QFutureWatcher>
#include <QString>

#include "vertical_text/base/text_rope.h"
#include <QtConcurrent/QtConcurrentRun>
#include <functional>
#include <memory>
#include <utility>

namespace sarnel {

// A tally of a changing text (a count, statistics) kept up edit by edit,
// where counting a whole new text that is long runs on Qt's global pool
// instead of holding up the first paint: the edits made meanwhile are added
// up apart and added to the count when it comes in. `Tally` adds with +.
template <typename Tally>
class BackgroundTally {
public:
    // Texts longer than this are counted in the background.
    static constexpr qsizetype kBackgroundLength = 262144;
    using Count = Tally (*)(const TextRope& text);

    // `count` counts a whole text (it runs on another thread: a plain
    // function); `counted` is told on this thread when a count came in.
    BackgroundTally(Count count, std::function<void()> counted) : m_count(count), m_counted(std::move(counted)) {}
    BackgroundTally(const BackgroundTally&) = delete;
    BackgroundTally& operator=(const BackgroundTally&) = delete;

    // Counts `text` afresh: at once when short, else `head` code units of it
    // at once (0 for a tally that cannot be cut) and the rest in the background.
    void reset(const TextRope& text, qsizetype head = 0) {
        // A count still running is of no use any more; it holds its own copy
        // of its text and goes on alone.
        m_watcher.reset();
        m_pending = Tally{};
        if (text.size() <= kBackgroundLength) {
            m_tally = m_count(text);
            return;
        }
        head = std::min(head, text.size());
        m_tally = head > 0 ? m_count(text.sliced(0, head)) : Tally{};
        m_watcher = std::make_unique<QFutureWatcher<Tally>>();
        QObject::connect(m_watcher.get(), &QFutureWatcher<Tally>::finished, m_watcher.get(), [this] {
            m_tally = m_tally + m_watcher->result() + m_pending;
            m_pending = Tally{};
            m_watcher.release()->deleteLater();
            if (m_counted) m_counted();
        });
        const Count count = m_count;
        m_watcher->setFuture(QtConcurrent::run([count, rest = text.sliced(head)] { return count(rest); }));
    }
    // Adds what an edit changed.
    void add(const Tally& change) {
        if (m_watcher) {
            m_pending = m_pending + change;
        } else {
            m_tally = m_tally + change;
        }
    }
    // While a count runs in the background, value() holds only what was
    // counted at once and the edits before it.
    bool isCounting() const { return m_watcher != nullptr; }
    const Tally& value() const { return m_tally; }

private:
    Count m_count;
    std::function<void()> m_counted;
    Tally m_tally{};
    Tally m_pending{};
    std::unique_ptr<QFutureWatcher<Tally>> m_watcher;
};

}  // namespace sarnel
