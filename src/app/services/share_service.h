#pragma once

#include <QString>

// The platform's sharing: hands one file with a subject to the user's sharing
// targets. Failures are thrown as std::exception.
class ShareService {
public:
    virtual ~ShareService() = default;
    virtual void shareFile(const QString& path, const QString& subject) = 0;
};
