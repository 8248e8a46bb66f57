/*
 * Runs the work on a second thread while the calling thread sits in the dialog's nested event
 * loop, which keeps the window painting. The two threads meet in one object of two atomics: the
 * worker stores the page reached and reads the cancel flag, the dialog does the reverse. A timer
 * polls that object and the future, so the worker needs no widget to report. However the dialog
 * ends, the work is asked to stop and waited for before the locals it refers to go.
 */
#include "app/views/dialogs/page_progress_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>

#include "app/core/app_theme.h"
#include "app/views/dialogs/dialog_widgets.h"
#include "app/views/dialogs/modal_overlay.h"
#include "page_export/page_progress.h"

namespace sarnel {

namespace {

// The result of exec() is not read; the future tells when and how the work ended.
constexpr int kFinished = 1;

// The work's progress, told by the thread that draws and read by the one that
// shows it.
class SharedProgress : public PageProgress {
public:
    bool goOn(int page, int count) override {
        // Both numbers travel in one atomic value, so a reader never pairs a page with another
        // call's count. The count takes the high half: page 2 of 143 is stored as 143 << 32 | 2.
        // The unsigned cast keeps a negative page from spreading its sign bits over the count.
        m_reached.store(std::int64_t(count) << 32 | std::uint32_t(page), std::memory_order_relaxed);
        return !m_cancelled.load(std::memory_order_relaxed);
    }

    // Only sets the flag; the work learns of it from the false that its next goOn() returns.
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool isCancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    // The page drawn (from 0) and the pages; a negative page before the first.
    std::pair<int, int> reached() const {
        const std::int64_t reached = m_reached.load(std::memory_order_relaxed);
        // The starting value of -1 is negative as a whole, which no page stored with a positive
        // count is.
        if (reached < 0) return {-1, 0};
        return {int(std::uint32_t(reached)), int(reached >> 32)};
    }

private:
    std::atomic<std::int64_t> m_reached{-1};
    std::atomic<bool> m_cancelled{false};
};

// Escape asks the work to stop, as "取消" does, instead of closing the dialog.
class EscapeCancels : public QObject {
public:
    EscapeCancels(QAbstractButton* cancel, QObject* parent) : QObject(parent), m_cancel(cancel) {}

    // Returning true swallows the key before the overlay's own key handling, which would close the
    // dialog while the work still runs.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
            return false;
        }
        // After the first cancel the button is disabled, and further presses of Escape are
        // swallowed without effect.
        if (m_cancel->isEnabled()) m_cancel->click();
        return true;
    }

private:
    QAbstractButton* m_cancel;
};

}  // namespace

void PageProgressDialog::run(QWidget* window, const QString& title, const QString& pageLabel,
                             const std::function<void(PageProgress&)>& work) {
    SharedProgress progress;
    // The async policy is needed: under the default one the work could be deferred, and wait_for()
    // would then never report it ready.
    std::future<void> done = std::async(std::launch::async, [&] { work(progress); });
    const auto finished = [&done](std::chrono::milliseconds wait) {
        return done.wait_for(wait) == std::future_status::ready;
    };
    // A moment's work shows no dialog.
    if (finished(std::chrono::milliseconds(kQuietMs))) return done.get();

    const ColorScheme& s = themeOf(window).colorScheme;
    // Guarded, because the overlay may be destroyed while exec() waits; the delete below then gets
    // null and does nothing.
    const QPointer<ModalOverlay> overlay = new ModalOverlay(window, ModalOverlay::Placement::center, false);
    overlay->setObjectName(QStringLiteral("PageProgressDialog"));
    QVBoxLayout* column = addAlertSurface(overlay);
    column->setSpacing(16);
    column->addWidget(dialogLabel(title, 24, QFont::Normal, s.onSurface));
    QLabel* state = dialogLabel(tr("正在排版…"), 14, QFont::Normal, s.onSurfaceVariant);
    state->setObjectName(QStringLiteral("state"));
    column->addWidget(state);
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    bar->setRange(0, 0);  // busy until the pages are known
    column->addWidget(bar);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new DialogButton(tr("取消"), DialogButton::Kind::text, s.primary);
    cancel->setObjectName(QStringLiteral("cancel"));
    actions->addWidget(cancel);
    column->addSpacing(8);
    column->addLayout(actions);
    overlay->installEventFilter(new EscapeCancels(cancel, overlay));
    QObject::connect(cancel, &QPushButton::clicked, overlay, [&progress, state, cancel] {
        progress.cancel();
        cancel->setEnabled(false);
        state->setText(tr("正在取消…"));
    });
    QTimer refresh;
    refresh.setInterval(kRefreshMs);
    QObject::connect(&refresh, &QTimer::timeout, overlay, [&] {
        if (finished(std::chrono::milliseconds(0))) {
            overlay->done(kFinished);
            return;
        }
        const auto [page, count] = progress.reached();
        // Once cancelled, the label must keep its cancelling text, which the next tick would
        // otherwise overwrite.
        if (page < 0 || progress.isCancelled()) return;
        // Pages count from 0 but the label from 1: with page 2 of 143 reached, the bar stands at 2
        // of 143 and the label names page 3.
        bar->setRange(0, count);
        bar->setValue(page);
        state->setText(pageLabel.arg(page + 1).arg(count));
    });
    refresh.start();
    overlay->setInitialFocus(cancel);
    overlay->exec();
    refresh.stop();
    // The dialog may have gone without the work (the application quitting):
    // the work stops before its text and progress go.
    progress.cancel();
    delete overlay;
    // Waits for the thread and throws again what the work threw; it comes last so that an
    // exception leaves no dialog behind.
    done.get();
}

}  // namespace sarnel
