#pragma once

#include "app/services/share_service.h"

// Shares on the desktop: attaches the file to a new mail in the user's mail
// program (xdg-email); without one, shows the file's folder in the file manager.
class DesktopShareService : public ShareService {
public:
    void shareFile(const QString& path, const QString& subject) override;
};
