#pragma once

#include <QElapsedTimer>
#include <QThread>

namespace sarnel {

// How long the tests wait for something a person would see at once. Generous:
// the program runs with sanitizers on a loaded machine.
constexpr int kWaitMs = 30000;

// Polls `condition` until it holds or `timeoutMs` passed; true when it held.
template <typename Condition>
bool waitUntil(Condition condition, int timeoutMs = kWaitMs, int intervalMs = 100) {
    QElapsedTimer clock;
    clock.start();
    while (true) {
        if (condition()) return true;
        if (clock.elapsed() >= timeoutMs) return false;
        QThread::msleep(intervalMs);
    }
}

}  // namespace sarnel
