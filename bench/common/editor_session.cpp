/*
 * Drives the whole application for typing benchmarks and reads the process's memory use. The
 * constructor shows the window, loads the text and runs the event loop until layout has finished;
 * after that each letter is sent to the field as a key press and release, and the clock stops once
 * the pending events are handled. Typed letters stay in the document, so successive measurements
 * work on a growing text.
 */
#include "editor_session.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/sarnel_app.h"
#include "app/screens/home_screen.h"
#include "app/views/vertical_editor.h"
#include "bench_timer.h"
#include "vertical_text/editing/mongol_editable_text.h"
#include "vertical_text/editing/mongol_text_field.h"

namespace sarnel {

// The temporary folder is declared before the application, so it exists when these paths are made
// and is removed only after the application is destroyed.
EditorSession::EditorSession(const QString& text, int caret)
    : m_app(std::make_unique<SarnelApp>(m_settingsDir.filePath(QStringLiteral("settings.ini")),
                                        m_settingsDir.filePath(QStringLiteral("recovery")))) {
    m_app->show();
    m_app->window()->resize(1200, 800);
    m_app->editor().setText(text);
    m_field = &m_app->homeScreen()->editorView()->textField()->editableText();
    m_field->setFocus();
    QApplication::processEvents();
    m_app->editor().controller()->setSelection(TextSelection::collapsed(caret));
    QApplication::processEvents();
    // Typing is measured in a document laid out in full, not while the
    // background still measures it (the opening benchmark times that).
    while (m_field->isLayingOut()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Defined here because the header only forward-declares SarnelApp, and unique_ptr needs the
// complete type to delete it.
EditorSession::~EditorSession() = default;

double EditorSession::typeLetter() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral(u"\u1820"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral(u"\u1820"));
    // sendEvent delivers at once and takes no ownership, so the events can live on the stack,
    // built before the clock starts.
    return measureMs([&] {
        QApplication::sendEvent(m_field, &press);
        QApplication::sendEvent(m_field, &release);
        // Posted layout requests and the repaint of the dirty region.
        QApplication::processEvents();
    });
}

// Needs at least one letter. For an even count it takes the upper middle value: of 40 times, the
// 21st shortest.
double EditorSession::medianTypingMs(int letters) {
    std::vector<double> times;
    for (int i = 0; i < letters; ++i) times.push_back(typeLetter());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

namespace {

// Megabytes of a "<field>: <n> kB" line of the process's status.
double statusMegabytes(const QString& field) {
    // An unreadable file or a missing field gives 0. The kernel counts in units of 1024 bytes, so
    // 204800 kB becomes 200.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QRegularExpression line(field + QStringLiteral(R"(:\s+(\d+) kB)"));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}

}  // namespace

double residentMegabytes() { return statusMegabytes(QStringLiteral("VmRSS")); }

double peakResidentMegabytes() { return statusMegabytes(QStringLiteral("VmHWM")); }

}  // namespace sarnel
