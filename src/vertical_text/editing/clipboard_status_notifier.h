#pragma once

#include <QObject>

namespace sarnel {

// Whether the clipboard holds text.
enum class ClipboardStatus { unknown, pasteable, notPasteable };

// Follows the system clipboard and announces every change of whether it
// holds text, so that paste is offered only when there is something to paste.
class ClipboardStatusNotifier : public QObject {
    Q_OBJECT
public:
    explicit ClipboardStatusNotifier(QObject* parent = nullptr);

    ClipboardStatus value() const { return m_value; }
    // Reads the clipboard again; announces when the status changed.
    void update();

signals:
    void changed();

private:
    ClipboardStatus m_value = ClipboardStatus::unknown;
};

}  // namespace sarnel
