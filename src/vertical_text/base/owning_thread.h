#pragma once

#include <QObject>
#include <QThread>
#include <QtGlobal>
#include <thread>

namespace sarnel {

// The thread an object belongs to, for the entries that only that thread
// may call. In debug and sanitizer builds (SARNEL_CHECK_THREADS) a call from
// another thread stops the program at once with the entry's name, instead
// of corrupting what the owner is working on; in release builds the checks
// cost nothing.
class OwningThread {
public:
#if defined(SARNEL_CHECK_THREADS)
    void check(const char* entry) const {
        if (std::this_thread::get_id() != m_owner) qFatal("%s called off the thread that owns it", entry);
    }

private:
    std::thread::id m_owner = std::this_thread::get_id();
#else
    void check(const char*) const {}
#endif
};

// The same check for a QObject, which belongs to the thread it lives in.
inline void checkOwningThread([[maybe_unused]] const QObject& object, [[maybe_unused]] const char* entry) {
#if defined(SARNEL_CHECK_THREADS)
    if (QThread::currentThread() != object.thread()) qFatal("%s called off the thread that owns it", entry);
#endif
}

}  // namespace sarnel
