// Tells ThreadSanitizer where Qt hands work and data from one thread to
// another. Qt is not instrumented, so the locks and wake-ups inside it that
// order a task after its start, or a waiter after the task it waited for, are
// invisible: without this every such hand-off reads as a race.
//
// Every program of the ThreadSanitizer build links this library before Qt, so
// its definitions of the Qt functions below take the place of Qt's in every
// call from the program's own code (and only there: Qt's calls inside itself
// stay Qt's). Each does what Qt does, through the real function, and marks the
// hand-off: a release where a thread hands over, an acquire where the other
// takes over, on the same address.
//
//   QThreadPool::start, tryStart   the task runs after everything done before it was started
//   QThreadPool::waitForDone       returns after everything the pool's tasks did
//   QFutureInterfaceBase           waitForFinished and waitForResult return after
//                                  everything the task did before reporting finished;
//                                  the last to drop the results comes after the others
//   QMetaObject::invokeMethodImpl  a posted call runs after everything done before posting it
//   QBasicMutex                    the slow paths of QMutex, whose fast paths are inline
//                                  atomics that ThreadSanitizer sees itself
//
// SARNEL_TSAN_HAND_OFFS=off leaves the marks out, to show what they hide.
#include <QFutureInterfaceBase>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <functional>

// Weak: a program of the build that is not instrumented itself (the
// end-to-end tests' driver) loads this library too, and marks nothing.
extern "C" void __tsan_acquire(void* address) __attribute__((weak));
extern "C" void __tsan_release(void* address) __attribute__((weak));

namespace {

bool annotating() {
    static const bool on = [] {
        const char* setting = std::getenv("SARNEL_TSAN_HAND_OFFS");
        return __tsan_acquire && __tsan_release && (!setting || std::strcmp(setting, "off") != 0);
    }();
    return on;
}

void handOver(const void* address) {
    if (annotating()) __tsan_release(const_cast<void*>(address));
}

void takeOver(const void* address) {
    if (annotating()) __tsan_acquire(const_cast<void*>(address));
}

// Qt's own definition of the function `mangledName`, of type Function
// (member functions take the object first).
template <typename Function>
Function qtFunction(const char* mangledName) {
    void* found = dlsym(RTLD_NEXT, mangledName);
    if (!found) {
        std::fprintf(stderr, "qt_hand_offs: Qt has no %s\n", mangledName);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

// A task that takes over from the thread that started it before it runs the
// task given, and hands over to whoever waits for the pool after.
class HandedOverRunnable : public QRunnable {
public:
    HandedOverRunnable(QRunnable* task, QThreadPool* pool) : m_task(task), m_pool(pool) { handOver(this); }

    void run() override {
        takeOver(this);
        const bool deleteTask = m_task->autoDelete();
        m_task->run();
        if (deleteTask) delete m_task;
        handOver(m_pool);
    }

private:
    QRunnable* m_task;
    QThreadPool* m_pool;
};

// A call posted to another thread's event loop, taken over there before it runs.
class HandedOverSlot : public QtPrivate::QSlotObjectBase {
public:
    explicit HandedOverSlot(QtPrivate::QSlotObjectBase* slot) : QSlotObjectBase(&impl), m_slot(slot) { handOver(this); }

private:
    static void impl(int which, QSlotObjectBase* self, QObject* receiver, void** arguments, bool* result) {
        auto* handed = static_cast<HandedOverSlot*>(self);
        switch (which) {
            case Call:
                takeOver(handed);
                handed->m_slot->call(receiver, arguments);
                break;
            case Compare:
                *result = handed->m_slot->compare(arguments);
                break;
            case Destroy:
                handed->m_slot->destroyIfLastRef();
                delete handed;
                break;
        }
    }

    QtPrivate::QSlotObjectBase* m_slot;
};

// The per-future address both sides of a QFuture see: its shared state's result store.
const void* futureOf(const QFutureInterfaceBase* future) { return &future->resultStoreBase(); }

}  // namespace

void QThreadPool::start(QRunnable* runnable, int priority) {
    static const auto real = qtFunction<void (*)(QThreadPool*, QRunnable*, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    real(this, runnable ? new HandedOverRunnable(runnable, this) : nullptr, priority);
}

bool QThreadPool::tryStart(QRunnable* runnable) {
    static const auto real = qtFunction<bool (*)(QThreadPool*, QRunnable*)>("_ZN11QThreadPool8tryStartEP9QRunnable");
    if (!runnable) return real(this, nullptr);
    auto* handed = new HandedOverRunnable(runnable, this);
    if (real(this, handed)) return true;
    delete handed;  // not started: the caller keeps its task
    return false;
}

// A function to run is made a task here, as Qt does, so that it is handed
// over once it is made.
void QThreadPool::start(std::function<void()> functionToRun, int priority) {
    if (functionToRun) start(QRunnable::create(std::move(functionToRun)), priority);
}

bool QThreadPool::tryStart(std::function<void()> functionToRun) {
    if (!functionToRun) return false;
    QRunnable* task = QRunnable::create(std::move(functionToRun));
    if (tryStart(task)) return true;
    delete task;
    return false;
}

bool QThreadPool::waitForDone(int msecs) {
    static const auto real = qtFunction<bool (*)(QThreadPool*, int)>("_ZN11QThreadPool11waitForDoneEi");
    const bool done = real(this, msecs);
    if (done) takeOver(this);
    return done;
}

void QFutureInterfaceBase::reportFinished() {
    static const auto real = qtFunction<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    handOver(futureOf(this));
    real(this);
}

// The last one to let go of a future's results deletes them: it takes over
// from everyone who let go before.
bool QFutureInterfaceBase::derefT() const noexcept {
    static const auto real = qtFunction<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase6derefTEv");
    handOver(futureOf(this));
    const bool held = real(this);
    if (!held) takeOver(futureOf(this));
    return held;
}

void QFutureInterfaceBase::waitForFinished() {
    static const auto real = qtFunction<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    real(this);
    takeOver(futureOf(this));
}

void QFutureInterfaceBase::waitForResult(int resultIndex) {
    static const auto real = qtFunction<void (*)(QFutureInterfaceBase*, int)>("_ZN20QFutureInterfaceBase13waitForResultEi");
    real(this, resultIndex);
    takeOver(futureOf(this));
}

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret) {
    static const auto real = qtFunction<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    return real(object, slot ? new HandedOverSlot(slot) : nullptr, type, ret);
}

// The mutex word is the address the inline fast paths' atomics use too.
void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT {
    static const auto real = qtFunction<void (*)(QBasicMutex*)>("_ZN11QBasicMutex12lockInternalEv");
    real(this);
    takeOver(this);
}

bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT {
    static const auto real = qtFunction<bool (*)(QBasicMutex*, int)>("_ZN11QBasicMutex12lockInternalEi");
    const bool locked = real(this, timeout);
    if (locked) takeOver(this);
    return locked;
}

void QBasicMutex::unlockInternal() noexcept {
    static const auto real = qtFunction<void (*)(QBasicMutex*)>("_ZN11QBasicMutex14unlockInternalEv");
    handOver(this);
    real(this);
}
