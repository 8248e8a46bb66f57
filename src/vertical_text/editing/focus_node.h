#pragma once

#include <QObject>

namespace sarnel {

// A keyboard focus handle that state holders can own without knowing the
// widget it belongs to. The widget that attaches to it takes the focus when
// asked and reports its focus changes back.
class FocusNode : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool hasFocus() const { return m_hasFocus; }
    // Asks the attached widget to take the focus; remembered until one attaches.
    void requestFocus();
    void unfocus();

    // For the widget: whether a focus request is waiting, and its focus state.
    bool takePendingRequest();
    void setHasFocus(bool focus);

signals:
    void focusRequested();
    void unfocusRequested();
    void focusChanged(bool hasFocus);

private:
    bool m_hasFocus = false;
    bool m_pendingRequest = false;
};

}  // namespace sarnel
