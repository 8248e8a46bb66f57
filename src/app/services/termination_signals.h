#pragma once

#include <QObject>

class QSocketNotifier;

namespace sarnel {

// Turns the signals by which the system asks the program to end (SIGTERM at
// shutdown or from kill, SIGHUP when its terminal goes, SIGINT from Control+C
// there) into received() on the event loop, where the program can keep its
// unsaved text before it ends. The handler itself only writes a byte to a
// pipe, as a signal handler may. One at a time.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    // Gives the signals back their default handling.
    ~TerminationSignals() override;

signals:
    void received(int signal);

private:
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace sarnel
