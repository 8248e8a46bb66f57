#include "text_io/recovery_folder.h"

#include <QStandardPaths>

QString recoveryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Sarnel/recovery");
}
