/*
 * Shows Qt's file dialogs over the active window and treats an empty path from them as cancelled.
 * Picking and saving also move the bytes through NativeFileIO, whose exceptions pass on to the
 * caller, while choosePath only settles a name.
 */
#include "app/services/qt_file_dialog_service.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/services/native_file_io.h"

namespace {

// The folder the dialogs start in.
QString startFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

}  // namespace

std::optional<PickedFile> QtFileDialogService::pickFile(const QStringList& extensions) {
    QStringList patterns;
    for (const QString& extension : extensions) patterns << QStringLiteral("*.") + extension;
    // For "txt" and "md" this gives "txt, md (*.txt *.md)", one filter that accepts them all.
    const QString filter = QStringLiteral("%1 (%2)").arg(extensions.join(QStringLiteral(", ")), patterns.join(QLatin1Char(' ')));
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), startFolder(), filter);
    if (path.isEmpty()) return std::nullopt;
    return PickedFile{path, NativeFileIO::readBytes(path)};
}

std::optional<QString> QtFileDialogService::saveFile(const QString& title, const QString& fileName,
                                                     const QByteArray& bytes) {
    const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                      QDir(startFolder()).filePath(fileName));
    if (path.isEmpty()) return std::nullopt;
    NativeFileIO::writeBytes(path, bytes);
    return path;
}

std::optional<QString> QtFileDialogService::choosePath(const QString& title, const QString& fileName,
                                                       const QStringList& extensions) {
    QStringList filters;
    for (const QString& extension : extensions) {
        filters << QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension);
    }
    // In and out: it preselects the first type, and the dialog replaces it with the one the user
    // chose. value(0) yields an empty string for an empty list.
    QString selected = filters.value(0);
    QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                QDir(startFolder()).filePath(fileName),
                                                filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty()) return std::nullopt;
    // Lower-cased for the comparison only, so "A.PDF" counts as having its extension and keeps its
    // spelling.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!extensions.contains(suffix)) {
        const qsizetype chosenType = filters.indexOf(selected);
        // Filters and extensions share their indexes. With the PNG type chosen, "plan.v2" becomes
        // "plan.v2.png", since "v2" is not an offered extension; an unrecognised filter falls back
        // to the first one.
        path += QLatin1Char('.') + extensions.value(chosenType < 0 ? 0 : chosenType);
    }
    return path;
}
