#pragma once

#include <QString>
#include <functional>

namespace sarnel {

// Who took a shared file.
enum class ShareOutcome {
    mailed,       // a new mail in the mail program has it attached
    folderShown,  // the file manager shows the folder it is in
    nothingTookIt,
    notWritten,  // the copy to share could not be written
};

// The platform's sharing: hands one file with a subject to the user's sharing
// targets and tells `done` who took it, now or once that is known.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual void shareFile(const QString& path, const QString& subject, std::function<void(ShareOutcome)> done) = 0;
};

}  // namespace sarnel
