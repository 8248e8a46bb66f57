/*
 * Asks for a path with Qt's dialogs and, for pickFile and saveFile, reads or writes the chosen
 * file at once. An empty path from a dialog means it was cancelled and becomes nullopt. A failed
 * read or write is thrown as FileError instead, so callers must handle both. choosePath touches no
 * file and only settles the name.
 */
#include "app/services/qt_file_dialog_service.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/services/native_file_io.h"

namespace sarnel {

namespace {

// The folder a dialog starts in: `folder` while it exists, else the user's
// documents folder, else the home folder.
QString startFolder(const QString& folder) {
    // The remembered folder may have been removed since, so it is checked at each use.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QFileInfo(documents).isDir() ? QDir::homePath() : documents;
}

}  // namespace

std::optional<PickedFile> QtFileDialogService::pickFile(const QString& folder, const QStringList& filters) {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), startFolder(folder),
                                                      filters.join(QStringLiteral(";;")));
    if (path.isEmpty()) return std::nullopt;
    return PickedFile{path, NativeFileIO::readBytes(path)};
}

std::optional<QString> QtFileDialogService::saveFile(const QString& title, const QString& folder,
                                                     const QString& fileName, const QByteArray& bytes) {
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                      QDir(startFolder(folder)).filePath(fileName));
    if (path.isEmpty()) return std::nullopt;
    NativeFileIO::writeBytes(path, bytes);
    return path;
}

std::optional<QString> QtFileDialogService::choosePath(const QString& title, const QString& folder,
                                                       const QString& fileName, const QStringList& extensions) {
    QStringList filters;
    for (const QString& extension : extensions) {
        // "pdf" gives "PDF (*.pdf)". The filters keep the order of `extensions`, which the lookup
        // by index below relies on.
        filters << QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension);
    }
    QString selected = filters.value(0);
    QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                QDir(startFolder(folder)).filePath(fileName),
                                                filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty()) return std::nullopt;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The suffix was lowered first, so "page.PNG" passes when `extensions` holds "png".
    if (!extensions.contains(suffix)) {
        // The chosen filter's index picks the extension, the first one when the filter is not
        // found. With "PNG (*.png)" chosen, "page" becomes "page.png" and "page.v2" becomes
        // "page.v2.png".
        const qsizetype chosenType = filters.indexOf(selected);
        path += QLatin1Char('.') + extensions.value(chosenType < 0 ? 0 : chosenType);
    }
    return path;
}

}  // namespace sarnel
