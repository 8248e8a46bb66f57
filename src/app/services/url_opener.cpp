/*
 * Decides which addresses may be opened and hands them to the desktop.
 */
#include "app/services/url_opener.h"

#include <QDesktopServices>

namespace sarnel {

bool UrlOpener::canOpen(const QUrl& url) const {
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void DesktopUrlOpener::open(const QUrl& url) { QDesktopServices::openUrl(url); }

}  // namespace sarnel
