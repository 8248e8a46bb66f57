/*
 * Asks the system clipboard whether it holds text, once at construction and again whenever its
 * data changes, and signals only when the answer differs.
 */
#include "vertical_text/editing/clipboard_status_notifier.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace sarnel {

ClipboardStatusNotifier::ClipboardStatusNotifier(QObject* parent) : QObject(parent) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardStatusNotifier::update);
    // This first read emits before anyone can connect to changed(), so the starting status must be
    // taken from value().
    update();
}

void ClipboardStatusNotifier::update() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const ClipboardStatus next = data && data->hasText() ? ClipboardStatus::pasteable : ClipboardStatus::notPasteable;
    if (next == m_value) return;
    m_value = next;
    emit changed();
}

}  // namespace sarnel
