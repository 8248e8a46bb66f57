#pragma once

#include <memory>

#include "app/services/share_service.h"

namespace sarnel {

class DesktopLauncher;

// Shares on the desktop: attaches the file to a new mail in the user's mail
// program (xdg-email); when none takes it, shows the file's folder in the file
// manager (xdg-open, or QDesktopServices where xdg-open is missing).
class DesktopShareService : public ShareService {
public:
    explicit DesktopShareService(std::shared_ptr<DesktopLauncher> launcher = nullptr);
    void shareFile(const QString& path, const QString& subject, std::function<void(ShareOutcome)> done) override;

private:
    std::shared_ptr<DesktopLauncher> m_launcher;
};

}  // namespace sarnel
