#pragma once

#include <QElapsedTimer>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <string>

namespace sarnel {

// Prints one figure in the line format scripts/bench promises: "<name> <value> <unit>".
inline void printFigure(const std::string& name, double value, const std::string& unit) {
    // Whole numbers from 100 up, three significant digits below.
    if (value >= 100) {
        std::printf("%s %.0f %s\n", name.c_str(), value, unit.c_str());
    } else {
        std::printf("%s %.3g %s\n", name.c_str(), value, unit.c_str());
    }
    std::fflush(stdout);
}

// Milliseconds spent in `work`.
template <typename F>
double measureMs(F&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The shortest of `runs` runs of `work`, in milliseconds.
template <typename F>
double bestOfMs(int runs, F&& work) {
    double best = measureMs(work);
    for (int run = 1; run < runs; ++run) best = std::min(best, measureMs(work));
    return best;
}

// Megabytes currently allocated on the heap.
inline double heapMegabytes() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

}  // namespace sarnel
