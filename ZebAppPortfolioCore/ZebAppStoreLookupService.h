// Tells what the store says about a set of apps in one country, from the cache where it may.
#pragma once

#include "Platform/time/Clock.h"
#include "ZebAppPortfolioCore/ZebAppLookupCachePolicy.h"
#include "ZebAppPortfolioCore/ZebAppLookupResult.h"
#include "ZebAppPortfolioCore/ZebAppStoreLookupCache.h"
#include "ZebAppPortfolioCore/ZebAppStoreSession.h"

namespace zeb {

class ZebAppStoreLookupClient {
public:
    virtual ~ZebAppStoreLookupClient() = default;

    /// A cancelled lookup always ends as `requestCancelled`, never with stale data. A lookup may outlive its client.
    virtual QCoro::Task<Outcome<ZebAppLookupResult>> lookup(ZebAppLookupRequest request,
                                                            std::stop_token cancellation = {}) const = 0;
    /// Forgets the answer to this request. Fails only for an invalid country code.
    virtual std::optional<ZebAppPortfolioError> invalidate(const ZebAppLookupRequest& request) = 0;
    virtual void clearCache() = 0;
};

/// Copies share one cache.
class ZebAppStoreLookupService final : public ZebAppStoreLookupClient {
public:
    /// Services on the shared session share the process's cache; any other has one of its own.
    ZebAppStoreLookupService(ZebAppStoreSession session, ZebAppLookupCachePolicy cachePolicy,
                             const platform::Clock& clock = platform::Clock::system());

    QCoro::Task<Outcome<ZebAppLookupResult>> lookup(ZebAppLookupRequest request,
                                                    std::stop_token cancellation = {}) const override;
    std::optional<ZebAppPortfolioError> invalidate(const ZebAppLookupRequest& request) override;
    void clearCache() override;

private:
    bool isFresh(const ZebAppStoreLookupCache::Entry& entry) const;

    ZebAppStoreSession m_session;
    std::shared_ptr<ZebAppStoreLookupCache> m_cache;
    ZebAppLookupCachePolicy m_cachePolicy;
    const platform::Clock* m_clock;
};

} // namespace zeb
