#pragma once

#include <QLoggingCategory>

namespace sarnel {

// Debug log of opening, saving and sharing files.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)

}  // namespace sarnel
