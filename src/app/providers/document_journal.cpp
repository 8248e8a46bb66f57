#include "app/providers/document_journal.h"

#include <QRandomGenerator>

#include "app/providers/editor_provider.h"
#include "app/providers/highlight_text_editing_controller.h"
#include "app/services/files_logging.h"
#include "text_io/file_system.h"
#include "text_io/leftover_journal.h"

namespace sarnel {

namespace {

// Replaying an edit moves the text after it: once the edits since the start
// would move this much (about a second's work), the journal begins again.
constexpr double kReplayBudget = 2e9;

QString journalPath(const QString& folder) {
    return folder + QStringLiteral("/%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0')) +
           LeftoverJournal::suffix;
}

}  // namespace

DocumentJournal::DocumentJournal(EditorProvider& editor, const QString& folder, QObject* parent)
    : QObject(parent), m_editor(editor), m_writer(journalPath(folder), kDelay, FileSystem::current()) {
    connect(&m_editor, &EditorProvider::textEdited, this, &DocumentJournal::onEdited);
    connect(&m_editor, &EditorProvider::changed, this, &DocumentJournal::onChanged);
    connect(m_editor.controller(), &TextEditingController::changed, this, &DocumentJournal::onCaretMoved);
    // The new document's text is its own, whatever the old one's journal held.
    connect(&m_editor, &EditorProvider::documentReplaced, this, &DocumentJournal::discard);
}

DocumentJournal::~DocumentJournal() = default;

void DocumentJournal::discard() {
    if (!m_started) return;
    m_writer.remove();
    m_started = false;
}

void DocumentJournal::flush() {
    m_writer.flush();
    if (m_started && m_writer.needsStart()) reportFailure();
}

void DocumentJournal::onEdited(const TextEdit& edit) {
    if (!m_started) return;
    m_writer.append({edit.start, edit.removedLength(), edit.inserted.toString()});
    m_length += edit.lengthChange();
    m_replayCost += double(m_length - edit.start);
}

void DocumentJournal::onChanged() {
    if (!m_editor.document().isModified) {
        discard();  // saved
        return;
    }
    if (m_started && m_writer.needsStart()) reportFailure();
    // A write that failed, an edit that was not announced, a file saved
    // under another name: the journal begins again from the whole text.
    if (!m_started || m_writer.needsStart() || m_length != m_editor.text().size() || m_replayCost > kReplayBudget ||
        header() != m_header) {
        begin();
    }
}

void DocumentJournal::onCaretMoved() {
    if (!m_started) return;
    const TextSelection selection = m_editor.controller()->selection();
    const JournalCaret caret{std::max(0, selection.baseOffset), std::max(0, selection.extentOffset)};
    if (caret == m_caret) return;  // the text changed around a caret that stayed
    m_caret = caret;
    m_writer.setCaret(caret);
}

void DocumentJournal::begin() {
    m_header = header();
    // The rope is put together on the writing thread: it never changes, and
    // a book's would cost the first keystroke well over ten milliseconds here.
    m_writer.start(m_header, [text = m_editor.text()] { return text.toString(); });
    m_started = true;
    m_length = m_editor.text().size();
    m_replayCost = 0;
    m_caret = {-1, -1};  // given again after the start
    onCaretMoved();
}

void DocumentJournal::reportFailure() {
    const QString reason = m_writer.lastError();
    if (reason.isEmpty() || reason == m_reportedFailure) return;
    m_reportedFailure = reason;
    qCWarning(lcFiles).noquote() << QStringLiteral("DocumentJournal 无法写入恢复文件 %1: %2").arg(path(), reason);
    emit failed(reason);
}

JournalHeader DocumentJournal::header() const {
    const Document& document = m_editor.document();
    return {document.filePath, document.encoding, m_editor.fileStamp()};
}

}  // namespace sarnel
