/*
 * Derives a document's name and title from its path and modified state.
 */
#include "app/models/document.h"

#include <QCoreApplication>

namespace sarnel {

QString lastPathPiece(const QString& path) {
    const QString afterSlash = path.section(QLatin1Char('/'), -1);
    // "a/b\c.txt" gives "b\c.txt" and then "c.txt"; a path ending in a separator gives an empty
    // name.
    return afterSlash.section(QLatin1Char('\\'), -1);
}

QString Document::fileName() const {
    if (!filePath) return QCoreApplication::translate("Document", "未命名文档");
    return lastPathPiece(*filePath);
}

QString Document::displayTitle() const {
    return isModified ? fileName() + QStringLiteral(" *") : fileName();
}

}  // namespace sarnel
