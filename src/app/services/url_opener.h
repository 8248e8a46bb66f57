#pragma once

#include <QUrl>

namespace sarnel {

// The platform's opener of web addresses in the default browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the address can be opened: a complete http or https address.
    virtual bool canOpen(const QUrl& url) const;
    virtual void open(const QUrl& url) = 0;
};

// Opens addresses through the desktop (QDesktopServices).
class DesktopUrlOpener : public UrlOpener {
public:
    void open(const QUrl& url) override;
};

}  // namespace sarnel
