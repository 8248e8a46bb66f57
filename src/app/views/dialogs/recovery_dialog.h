#pragma once

#include <QCoreApplication>
#include <optional>

class QDateTime;
class QString;
class QWidget;

namespace sarnel {

// Offers the unsaved text that a program which did not end properly left
// behind: "恢复未保存的文本" (Enter) or "丢弃". Escape decides nothing, and
// the text is offered again at the next start.
class RecoveryDialog {
    Q_DECLARE_TR_FUNCTIONS(RecoveryDialog)

public:
    // True to recover, false to discard, nothing to decide later.
    static std::optional<bool> ask(QWidget* window, const QString& fileName, const QDateTime& lastWritten);
    // Says that the journal at `journal` could not be read, why, and that it
    // is kept for another try: "保留" (Enter, Escape) or "删除". True to delete it.
    static bool askToDeleteUnreadable(QWidget* window, const QString& journal, const QString& reason,
                                      const QDateTime& lastWritten);
};

}  // namespace sarnel
