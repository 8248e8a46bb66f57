#pragma once

#include <QByteArray>
#include <QStringList>

namespace sarnel {

// The hidden files that a save writes before they take the place of the file
// saved: ".<name>.sarnel-<pid>-<six random letters>" beside it, so that one
// left behind by a save that was killed can be told from anyone else's files
// and from those of a save still going on.

// A new name for a temporary beside `target` (a path as the system's bytes).
QByteArray temporaryNameFor(const QByteArray& target);

// Removes the temporaries in `folder` that saves of this program left
// behind: named as above, owned by this user, written by a process that is no
// longer running and not held open by any (a save holds its temporary locked
// while it writes). Returns how many were removed; a folder that cannot be
// read gives 0.
int removeStaleTemporaries(const QByteArray& folder);
// The same for the temporaries of `target` only, in its folder.
int removeStaleTemporariesOf(const QByteArray& target);

// Removes what killed saves left in the folders of the files at `paths`
// (file names as in file_names.h), each folder once.
void removeStaleTemporariesBeside(const QStringList& paths);

}  // namespace sarnel
