#pragma once

#include <QLoggingCategory>

// Debug log of opening, saving and sharing files.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
