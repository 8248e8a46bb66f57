#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "text_io/file_stamp.h"

namespace sarnel {

// One edit of a text: the `removed` code units from `offset` on replaced by
// `inserted` (either may be empty). The same three facts as the edit record
// the editor announces for every change of its text.
struct JournalEdit {
    qsizetype offset = 0;
    qsizetype removed = 0;
    QString inserted;

    bool operator==(const JournalEdit&) const = default;
};

// Where the caret and the selection were: the selection's fixed end and its
// moving end (the caret), equal when nothing is selected.
struct JournalCaret {
    qsizetype base = 0;
    qsizetype extent = 0;

    bool operator==(const JournalCaret&) const = default;
};

// What a journal keeps about its document besides the text.
struct JournalHeader {
    std::optional<QString> filePath;  // absent for a document that has no file yet
    QString encoding;
    FileStamp fileStamp;  // the file as the document last read or wrote it

    bool operator==(const JournalHeader&) const = default;
};

// The text a journal gives back.
struct RecoveredText {
    JournalHeader header;
    QString text;
    // Where the caret was last; absent in a journal that never said (one
    // written before journals kept the caret).
    std::optional<JournalCaret> caret = {};
    // Every byte belonged to a whole record; false when the journal ended in
    // a piece cut short, a damaged record or an edit that does not fit.
    bool complete = true;
};

// The format of a recovery journal, which keeps a document's unsaved text.
// It begins with a mark and a start record (the header and the whole text),
// followed by edit records, each appended as the text changes, and caret
// records, appended as the caret moves (the last one counts). Every record
// is framed by its length and a CRC-32 of its bytes, so that a journal cut
// short or damaged, as by a power cut during a write, gives back the text of
// its complete records and nothing wrong.
class RecoveryJournal {
public:
    // The bytes a journal begins with: the mark and the start record.
    static QByteArray start(const JournalHeader& header, const QString& text);
    // One record holding `edits`, in order, to be appended to a journal.
    static QByteArray edits(const std::vector<JournalEdit>& edits);
    // One record saying where the caret is, to be appended to a journal.
    static QByteArray caret(const JournalCaret& caret);
    // The text of a journal's complete records; nothing when it does not
    // even hold a whole start record.
    static std::optional<RecoveredText> read(const QByteArray& bytes);
};

}  // namespace sarnel
