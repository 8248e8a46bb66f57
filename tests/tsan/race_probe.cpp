// Shows that the ThreadSanitizer build reports a race and only a race.
//
//   race_probe race       two threads write one plain variable, one of them a
//                         task started with QtConcurrent::run: must be reported
//   race_probe hand-offs  plain variables handed from thread to thread through
//                         each of Qt's hand-offs the project uses: must be clean
//
// A task is waited for only once it has surely finished (the waiter polls
// until then), so that no wake-up of a waiting thread, which ThreadSanitizer
// might see, orders the two sides: only the annotations of Qt's hand-offs do.
// With them left out (SARNEL_TSAN_HAND_OFFS=off) the hand-offs read as races.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFuture>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sarnel {

namespace {

// Kept out of line, so the report names it.
__attribute__((noinline)) void plantedWrite(int& shared, int value) { shared = value; }

int race() {
    int shared = 0;
    QFuture<void> task = QtConcurrent::run([&shared] { plantedWrite(shared, 1); });
    plantedWrite(shared, 2);
    task.waitForFinished();
    return 0;
}

bool futureHandOff() {
    int before = 1;
    int during = 0;
    QFuture<void> task = QtConcurrent::run([&] { during = before + 1; });
    while (!task.isFinished()) QThread::yieldCurrentThread();
    task.waitForFinished();
    // A result is handed over too.
    QFuture<int> result = QtConcurrent::run([&] { return during * 10; });
    while (!result.isFinished()) QThread::yieldCurrentThread();
    return during == 2 && result.result() == 20;
}

bool poolHandOff() {
    QThreadPool pool;
    pool.setMaxThreadCount(2);
    std::vector<int> cells(8, 0);
    const int seed = 5;
    for (std::size_t i = 0; i < cells.size(); ++i) pool.start([&cells, &seed, i] { cells[i] = seed + int(i); });
    while (pool.activeThreadCount() > 0) QThread::yieldCurrentThread();
    pool.waitForDone();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] != seed + int(i)) return false;
    }
    return true;
}

bool postedCallHandOff() {
    QObject receiver;
    int handed = 0;
    int seen = 0;
    QEventLoop loop;
    QFuture<void> task = QtConcurrent::run([&] {
        handed = 7;
        QMetaObject::invokeMethod(
            &receiver,
            [&] {
                seen = handed;
                loop.quit();
            },
            Qt::QueuedConnection);
    });
    loop.exec();
    task.waitForFinished();
    return seen == 7;
}

bool mutexHandOff() {
    QMutex mutex;
    long counter = 0;
    constexpr int kRounds = 20000;
    const auto count = [&] {
        for (int i = 0; i < kRounds; ++i) {
            const QMutexLocker lock(&mutex);
            ++counter;
        }
    };
    QFuture<void> other = QtConcurrent::run(count);
    count();
    other.waitForFinished();
    return counter == 2 * kRounds;
}

int handOffs() {
    const bool future = futureHandOff();
    const bool pool = poolHandOff();
    const bool posted = postedCallHandOff();
    const bool mutex = mutexHandOff();
    std::printf("future %d, pool %d, posted call %d, mutex %d\n", future, pool, posted, mutex);
    return future && pool && posted && mutex ? 0 : 1;
}

}  // namespace

}  // namespace sarnel

using namespace sarnel;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "race") == 0) return race();
    if (argc == 2 && std::strcmp(argv[1], "hand-offs") == 0) return handOffs();
    std::fprintf(stderr, "usage: race_probe race|hand-offs\n");
    return 2;
}
