/*
 * Turns fetched or cached records into the answer to one request, noting the IDs without a record
 * and arranging the rest as asked.
 */
#include "ZebAppPortfolioCore/ZebAppLookupResult.h"

#include "ZebAppPortfolioCore/StoreText.h"

#include <algorithm>

namespace zeb {

std::optional<ZebAppStoreApp> ZebAppLookupResult::app(const QString& appID) const
{
    const auto found = std::ranges::find(apps, appID, &ZebAppStoreApp::appID);
    return found == apps.end() ? std::nullopt : std::optional(*found);
}

ZebAppLookupResult makeResult(const QList<ZebAppStoreApp>& apps, const ZebAppLookupRequest& request,
                              ZebAppLookupSource source)
{
    // The records go in first because app() searches result.apps. For the response ordering they
    // stay just as they are.
    ZebAppLookupResult result{apps, {}, source, request.countryCode};
    QList<ZebAppStoreApp> inRequestOrder;
    for (const auto& appID : request.appIDs) {
        if (const auto app = result.app(appID))
            inRequestOrder.append(*app);
        else
            result.missingAppIDs.append(appID);
    }

    // The other orderings also lose records that were not requested, as the list is built from the
    // request's IDs.
    if (request.ordering != ZebAppLookupOrdering::response)
        result.apps = inRequestOrder;
    if (request.ordering == ZebAppLookupOrdering::displayName) {
        // Stable, so apps whose names compare equal stay in request order.
        std::stable_sort(result.apps.begin(), result.apps.end(), [](const auto& left, const auto& right) {
            return compareNames(left.displayName(), right.displayName()) < 0;
        });
    }
    return result;
}

} // namespace zeb
