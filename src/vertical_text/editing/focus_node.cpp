/*
 * Relays focus requests as signals and keeps a request pending until it is taken, withdrawn or met
 * by gaining the focus.
 */
#include "vertical_text/editing/focus_node.h"

namespace sarnel {

void FocusNode::requestFocus() {
    m_pendingRequest = true;
    emit focusRequested();
}

void FocusNode::unfocus() {
    m_pendingRequest = false;
    emit unfocusRequested();
}

bool FocusNode::takePendingRequest() {
    const bool pending = m_pendingRequest;
    m_pendingRequest = false;
    return pending;
}

void FocusNode::setHasFocus(bool focus) {
    // Cleared before the early return, so that a request made while already focused does not
    // linger.
    if (focus) m_pendingRequest = false;
    if (m_hasFocus == focus) return;
    m_hasFocus = focus;
    emit focusChanged(focus);
}

}  // namespace sarnel
