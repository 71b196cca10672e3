// Reads the update feed (docs/update-feed.md) and decides what it means for the running version.
#pragma once

#include "Platform/network/HttpClient.h"

#include <QString>
#include <QUrl>

namespace dovan {

struct UpdateCheckResult {
    enum class Kind { upToDate, updateAvailable, failed, noFeed };

    Kind kind;
    // Of the newer release.
    QString version;
    QUrl page;
    QString notes;
    /// Why the check failed, in words for the user.
    QString failure;
};

UpdateCheckResult readUpdateFeed(const platform::HttpResponse& response, const QString& runningVersion);

} // namespace dovan
