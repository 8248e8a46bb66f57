#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/services/save_failure.h"
#include "text_io/file_stamp.h"

namespace sarnel {

class FileDialogService;

// A file that was read and decoded.
struct FileOpenResult {
    QString content;
    QString filePath;
    QString encoding;  // the label given by decodeBytes
    // Bytes that could not be decoded were replaced by U+FFFD.
    bool hasReplacements = false;
    // The file as it was read, to tell a later change by another program.
    FileStamp stamp;
};

struct SaveResult {
    bool success = false;
    std::optional<QString> filePath;  // the path written to; absent on failure
    // Why the text could not be written; absent on success and when the
    // save dialog was cancelled.
    std::optional<SaveFailure> failure;
};

// Opens, decodes and saves text files. Reads any of the encodings decodeBytes
// knows and always writes UTF-8 without a byte-order mark. Paths in temporary
// or inbox folders are never written in place: saving there goes through the
// save dialog. No operation throws; failures are logged and give nothing or an
// unsuccessful SaveResult that says why.
class FileService {
public:
    // Proposed name in the save dialog for a document that has none.
    static inline const QString untitledFileName = QStringLiteral(u"\u1828\u1821\u1837\u1821\u1822\u1833\u1826\u182F_\u1826\u182D\u1821\u1822.txt");
    // Title of the save dialog ("save").
    static inline const QString saveDialogTitle = QStringLiteral(u"\u182C\u1820\u1833\u1820\u182D\u1820\u182F\u1820\u182C\u1824");
    // Title of the export dialog, in the interface's language, and the picture types it offers.
    static QString exportDialogTitle();
    static inline const QStringList exportExtensions = {QStringLiteral("pdf"), QStringLiteral("png"),
                                                        QStringLiteral("svg")};
    // The kinds of file the open dialog offers, text files first, in the interface's language.
    static QStringList openFilters();

    // The dialogs start in `folder` (the user's documents folder when empty).
    explicit FileService(FileDialogService& dialogs, QString folder = {});

    // Lets the user pick a file, text files offered first, and decodes it;
    // nothing when cancelled or failed. A failure's reason goes to `failure`
    // when given.
    std::optional<FileOpenResult> openFile(QString* failure = nullptr) const;
    // Reads and decodes the file at `path`; nothing when it is missing or
    // failed, with the reason in `failure` when given.
    static std::optional<FileOpenResult> readFile(const QString& path, QString* failure = nullptr);
    // Reads the file at `path` again in `encoding`, one of chosenEncodings()
    // (text_io/text_decoder.h), instead of the recognised one.
    static std::optional<FileOpenResult> readFileAs(const QString& path, const QString& encoding,
                                                    QString* failure = nullptr);
    // Writes `content` to `path` in place, or goes through the save dialog when
    // the document has no path or the path is temporary. A write in place
    // that fails says why and opens no dialog: the person decides what next.
    SaveResult save(const QString& content, const std::optional<QString>& path) const;
    // Writes `content` to a file the user chooses in the save dialog, proposing
    // the last piece of `suggestedName` (or the untitled name) as file name.
    SaveResult saveAs(const QString& content, const std::optional<QString>& suggestedName = std::nullopt) const;

    // Lets the user choose where to export the document as pictures, among
    // "pdf", "png" and "svg" files, proposing the document's name with ".pdf";
    // nothing when cancelled or failed.
    std::optional<QString> chooseExportPath(const std::optional<QString>& documentPath) const;

    // True for paths inside "/Inbox/", "/tmp/" or "/cache/" folders, which may vanish.
    static bool isTemporaryPath(const QString& path);

private:
    FileDialogService& m_dialogs;
    QString m_folder;
};

}  // namespace sarnel
