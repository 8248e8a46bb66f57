#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "text_io/recovery_journal.h"

namespace sarnel {

// A recovery journal that no running program holds: one left behind by a
// program that ended, crashed or was killed before its text was saved or
// discarded. It takes the journal's lock while it lives, so that no other
// program offers the same text or writes to it meanwhile.
class LeftoverJournal {
public:
    // The file name ending of recovery journals.
    static inline const QString suffix = QStringLiteral(".journal");
    // What a journal being written anew is called until it takes the old one's place.
    static inline const QString newSuffix = QStringLiteral(".new");

    // The journals in `folder` that no running program holds, the most
    // recently written first.
    static std::vector<LeftoverJournal> find(const QString& folder);

    LeftoverJournal(LeftoverJournal&& other) noexcept;
    LeftoverJournal& operator=(LeftoverJournal&& other) noexcept;
    ~LeftoverJournal();

    const QString& path() const { return m_path; }
    // When it was last written to.
    const QDateTime& lastWritten() const { return m_lastWritten; }
    // The text of its complete records; nothing when it could not be read
    // (the system's reason goes to `failure` when given) or holds no whole
    // start record (damaged: `failure` is left empty).
    std::optional<RecoveredText> read(QString* failure = nullptr) const;
    // Deletes the journal.
    void remove();

private:
    LeftoverJournal(QString path, QDateTime lastWritten, int fd);

    QString m_path;
    QDateTime m_lastWritten;
    int m_fd = -1;
};

}  // namespace sarnel
