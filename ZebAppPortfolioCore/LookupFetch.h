// The network side of a lookup.
#pragma once

#include "ZebAppPortfolioCore/ZebAppLookupRequest.h"
#include "ZebAppPortfolioCore/ZebAppStoreApp.h"
#include "ZebAppPortfolioCore/ZebAppStoreSession.h"

namespace zeb {

/// Asks for the apps of a normalized request as mobile and then as desktop software, which the store keeps apart.
/// Gives each requested app at most once, and the desktop's record where there are both. Either failure fails it all.
QCoro::Task<Outcome<QList<ZebAppStoreApp>>> fetchApps(ZebAppStoreSession session, ZebAppLookupRequest request,
                                                      std::stop_token cancellation);

} // namespace zeb
