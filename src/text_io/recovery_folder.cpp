/*
 * Builds the per-user path for recovery data.
 */
#include "text_io/recovery_folder.h"

#include <QStandardPaths>

namespace sarnel {

QString recoveryFolder() {
    // GenericDataLocation, unlike AppDataLocation, leaves out the application's name, so
    // differently named programs agree.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Sarnel/recovery");
}

}  // namespace sarnel
