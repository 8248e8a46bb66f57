#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace sarnel {

// A file the user picked in the open dialog, with its complete contents.
struct PickedFile {
    QString path;
    QByteArray bytes;
};

// The platform's open and save dialogs. Each starts in `folder`, or in the
// user's documents folder when it is empty or gone. Failures (a file that
// cannot be read or written) are thrown as std::exception; a cancelled dialog
// is not a failure.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;

    // Lets the user pick one file among those that one of `filters` names
    // ("文本文件 (*.txt)"; the first is the one shown at first); nothing when
    // the dialog is cancelled.
    virtual std::optional<PickedFile> pickFile(const QString& folder, const QStringList& filters) = 0;
    // Lets the user choose where to save, proposing `fileName`, with no
    // restriction of file types, and writes `bytes` to the chosen file. Returns
    // the chosen path; nothing when the dialog is cancelled.
    virtual std::optional<QString> saveFile(const QString& title, const QString& folder, const QString& fileName,
                                            const QByteArray& bytes) = 0;
    // Lets the user choose a file to write, proposing `fileName`, among files
    // with one of `extensions` (the first is the default); a chosen name without
    // one of them gets the extension of the chosen file type. Writes nothing.
    // Nothing when the dialog is cancelled.
    virtual std::optional<QString> choosePath(const QString& title, const QString& folder, const QString& fileName,
                                              const QStringList& extensions) = 0;
};

}  // namespace sarnel
