#pragma once

#include <QObject>
#include <QString>
#include <chrono>

#include "text_io/journal_writer.h"

namespace sarnel {

class EditorProvider;
struct TextEdit;

// Keeps the open document's unsaved text in a recovery journal, so that a
// crash, a kill or a power cut loses at most the last moment of typing. A
// journal begins with the whole text once the document has unsaved changes,
// then takes each edit record the editor announces and where the caret goes
// (the recovered text opens with the caret where it was); its writer puts
// them on disk, off the editor's thread, within about kDelay. It goes when
// the document is saved or replaced, or when the person closes it without
// saving; when the program ends otherwise it stays, to be offered at the next
// start (LeftoverJournal). Once its edits would take long to replay, it
// begins again from the whole text.
class DocumentJournal : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDelay{500};

    // Keeps the journal of `editor`'s document in `folder`.
    DocumentJournal(EditorProvider& editor, const QString& folder, QObject* parent = nullptr);
    // What is pending is written; the journal stays.
    ~DocumentJournal() override;

    // The journal's file (there only while the document has unsaved changes).
    const QString& path() const { return m_writer.path(); }
    // Deletes the journal: the person chose to lose the unsaved text.
    void discard();
    // Waits until everything given is on disk, as before the program ends;
    // a write that failed is told of at once.
    void flush();
    // True when the journal holds the document's unsaved text, as far as it
    // was given and written: started, and no write failed since.
    bool holdsText() const { return m_started && !m_writer.needsStart(); }

signals:
    // The journal could not be written, for `reason` (the system's words):
    // the unsaved text is not safe from a crash. Told once for each reason.
    void failed(const QString& reason);

private:
    void onEdited(const TextEdit& edit);
    void onChanged();
    void onCaretMoved();
    void begin();
    void reportFailure();
    JournalHeader header() const;

    EditorProvider& m_editor;
    JournalWriter m_writer;
    bool m_started = false;
    JournalHeader m_header;
    qsizetype m_length = 0;  // of the text the journal holds
    JournalCaret m_caret;    // the last caret given to the writer
    // How many code units replaying the edits since the start moves, at most.
    double m_replayCost = 0;
    QString m_reportedFailure;
};

}  // namespace sarnel
