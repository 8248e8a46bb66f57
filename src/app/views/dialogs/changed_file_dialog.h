#pragma once

#include <QCoreApplication>

class QString;
class QWidget;

namespace sarnel {

// Asks before a save replaces a file that another program changed since it
// was read ("文件已在磁盘上被其他程序修改"). Enter and Escape keep the file.
class ChangedFileDialog {
    Q_DECLARE_TR_FUNCTIONS(ChangedFileDialog)

public:
    // True to write the document over the other program's change.
    static bool ask(QWidget* window, const QString& fileName);
};

}  // namespace sarnel
