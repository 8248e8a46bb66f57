#pragma once

#include <QString>

namespace sarnel {

// The folder where unsaved text is kept safe: the editor's recovery journals
// and the backups of files that are rewritten in place. The same for the
// editor and the command-line tools (~/.local/share/Sarnel/recovery on Linux).
// Not created here.
QString recoveryFolder();

}  // namespace sarnel
