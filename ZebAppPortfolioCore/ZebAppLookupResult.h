// The answer to one store lookup.
#pragma once

#include "ZebAppPortfolioCore/ZebAppLookupRequest.h"
#include "ZebAppPortfolioCore/ZebAppStoreApp.h"

namespace zeb {

enum class ZebAppLookupSource {
    /// Fetched for this call, or nothing had to be fetched.
    network,
    freshCache,
    /// An older entry, because the fetch failed.
    staleCache
};

constexpr auto rawValues(ZebAppLookupSource)
{
    return std::array{"network", "freshCache", "staleCache"};
}

struct ZebAppLookupResult {
    QList<ZebAppStoreApp> apps;
    /// The requested IDs for which no record came back, in request order.
    QStringList missingAppIDs;
    ZebAppLookupSource source = ZebAppLookupSource::network;
    QString countryCode;

    std::optional<ZebAppStoreApp> app(const QString& appID) const;

    bool operator==(const ZebAppLookupResult&) const = default;
};

/// Answers a normalized request with records that are in the order of their fetch.
ZebAppLookupResult makeResult(const QList<ZebAppStoreApp>& apps, const ZebAppLookupRequest& request,
                              ZebAppLookupSource source);

} // namespace zeb
