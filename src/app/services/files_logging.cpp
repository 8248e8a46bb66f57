/*
 * Defines the `sarnel.files` logging category that the file service writes to.
 */
#include "app/services/files_logging.h"

namespace sarnel {

Q_LOGGING_CATEGORY(lcFiles, "sarnel.files")

}  // namespace sarnel
