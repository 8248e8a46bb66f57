/*
 * Defines the logging category that the file and sharing services write to.
 */
#include "app/services/files_logging.h"

Q_LOGGING_CATEGORY(lcFiles, "sarnel.files")
