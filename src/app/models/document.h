#pragma once

#include <QString>
#include <optional>

#include "vertical_text/base/text_rope.h"

namespace sarnel {

// The one open document: its text as last seen by the editor, where it lives
// on disk, the encoding it was read in and whether it has unsaved changes.
struct Document {
    TextRope content;
    std::optional<QString> filePath;
    QString encoding = QStringLiteral("UTF-8");
    bool isModified = false;

    // The last piece of the path after "/" and then "\", or "未命名文档".
    QString fileName() const;
    // fileName, followed by " *" while modified.
    QString displayTitle() const;
};

// The last piece of `path` after splitting at "/" and then at "\".
QString lastPathPiece(const QString& path);

}  // namespace sarnel
