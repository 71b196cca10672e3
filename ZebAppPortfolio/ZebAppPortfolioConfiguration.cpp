/*
 * Reads the studio's apps from the build information, leaves out the current one and looks up the
 * rest in the store. The configuration builds the request, and the coroutine awaits the service
 * and passes on either the apps or the error.
 */
#include "ZebAppPortfolio/ZebAppPortfolioConfiguration.h"

#include "Platform/resources/BuildInfo.h"

#include <QJsonArray>

namespace zeb {

QList<ZebAppReference> ZebStudioApps::ternHollow()
{
    QList<ZebAppReference> apps;
    // A value that is no array reads as an empty one, which gives an empty list.
    for (const QJsonValue app : platform::BuildInfo::shared().value("studioApps").toArray())
        apps.append({app["appID"].toString(), app["name"].toString(), app["description"].toString()});
    return apps;
}

QUrl ZebStudioApps::developerPageURL()
{
    return platform::BuildInfo::shared().url("studioPageURL");
}

QList<ZebAppReference> ZebAppPortfolioConfiguration::studioAppsExcludingCurrentApp() const
{
    auto others = studioApps;
    // Works on a copy, so the configuration keeps its full list.
    others.removeIf([this](const ZebAppReference& app) { return app.appID == currentAppID; });
    return others;
}

ZebAppLookupRequest ZebAppPortfolioConfiguration::lookupRequest(const QList<ZebAppReference>& apps,
                                                                ZebAppLookupOrdering ordering) const
{
    ZebAppLookupRequest request{{}, lookupCountry, ordering};
    for (const auto& app : apps)
        request.appIDs.append(app.appID);
    return request;
}

// The parameters are taken by value because the coroutine outlives the caller's expression and
// must own them while it is suspended.
QCoro::Task<Outcome<QList<ZebAppStoreApp>>> lookupStudioApps(ZebAppStoreLookupService service,
                                                             ZebAppPortfolioConfiguration configuration,
                                                             std::stop_token cancellation)
{
    const auto request =
        configuration.lookupRequest(configuration.studioAppsExcludingCurrentApp(), ZebAppLookupOrdering::displayName);
    const auto outcome = co_await service.lookup(request, cancellation);
    if (const auto* result = std::get_if<ZebAppLookupResult>(&outcome))
        co_return result->apps;
    co_return std::get<ZebAppPortfolioError>(outcome);
}

} // namespace zeb
