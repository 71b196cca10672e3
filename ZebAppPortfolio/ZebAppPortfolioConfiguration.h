// Which apps the portfolio lists, and where it looks them up.
#pragma once

#include "ZebAppPortfolioCore/ZebAppReference.h"
#include "ZebAppPortfolioCore/ZebAppStoreLookupService.h"

namespace zeb {

namespace ZebAppPortfolio {
inline constexpr auto version = "1.0.0";
}

/// The studio's own apps and store page, from the build information.
namespace ZebStudioApps {
QList<ZebAppReference> ternHollow();
/// Empty when the build names none that parses.
QUrl developerPageURL();
} // namespace ZebStudioApps

struct ZebAppPortfolioConfiguration {
    QList<ZebAppReference> studioApps = ZebStudioApps::ternHollow();
    /// The app that shows the portfolio.
    QString currentAppID;
    /// Without one, the developer's row is left out.
    QUrl developerPageURL = ZebStudioApps::developerPageURL();
    QString lookupCountry = "us";
    ZebAppStoreSession session = ZebAppStoreSession::shared();

    QList<ZebAppReference> studioAppsExcludingCurrentApp() const;
    ZebAppLookupRequest lookupRequest(const QList<ZebAppReference>& apps, ZebAppLookupOrdering ordering) const;
};

/// The store's records of the studio's other apps, by name.
QCoro::Task<Outcome<QList<ZebAppStoreApp>>> lookupStudioApps(ZebAppStoreLookupService service,
                                                             ZebAppPortfolioConfiguration configuration,
                                                             std::stop_token cancellation = {});

} // namespace zeb
