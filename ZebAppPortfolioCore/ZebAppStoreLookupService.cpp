/*
 * Answers lookups from the cache or the store. A request is normalized, then looked up in the
 * cache, and fetched only when no fresh entry exists; makeResult() shapes each successful answer.
 * The cache snapshot taken before the fetch serves twice afterwards: as the fallback on failure
 * and as the permit to store.
 */
#include "ZebAppPortfolioCore/ZebAppStoreLookupService.h"

#include "ZebAppPortfolioCore/LookupFetch.h"

namespace zeb {

// m_session is declared before m_cache and so is already set when compared. It also holds its
// client, so for a shared session shared() returns an equal one.
ZebAppStoreLookupService::ZebAppStoreLookupService(ZebAppStoreSession session, ZebAppLookupCachePolicy cachePolicy,
                                                   const platform::Clock& clock)
    : m_session(std::move(session))
    , m_cache(m_session == ZebAppStoreSession::shared() ? ZebAppStoreLookupCache::shared()
                                                        : std::make_shared<ZebAppStoreLookupCache>())
    , m_cachePolicy(cachePolicy)
    , m_clock(&clock)
{
}

QCoro::Task<Outcome<ZebAppLookupResult>> ZebAppStoreLookupService::lookup(ZebAppLookupRequest request,
                                                                          std::stop_token cancellation) const
{
    const ZebAppPortfolioError cancelled{ZebAppPortfolioError::Kind::requestCancelled};
    if (cancellation.stop_requested())
        co_return cancelled;
    const auto normalized = request.normalized();
    if (const auto* error = std::get_if<ZebAppPortfolioError>(&normalized))
        co_return *error;
    request = std::get<ZebAppLookupRequest>(normalized);
    // With nothing to ask or nowhere to ask, the answer is a success in which each requested ID is
    // missing.
    if (request.appIDs.isEmpty() || m_session.lookupBaseURL.isEmpty())
        co_return makeResult({}, request, ZebAppLookupSource::network);

    const ZebAppStoreLookupCache::Key key(request.appIDs, request.countryCode);
    // Must come before the fetch, so that an invalidation during the wait changes the generation
    // and store() refuses the records.
    const auto cached = m_cache->snapshot(key);
    if (cached.entry && isFresh(*cached.entry))
        co_return makeResult(cached.entry->apps, request, ZebAppLookupSource::freshCache);

    // The service may be gone by the time the store has answered.
    const auto self = *this;
    // From here on members are reached only through self, which lives in the coroutine.
    const auto fetched = co_await fetchApps(m_session, request, cancellation);
    const auto* error = std::get_if<ZebAppPortfolioError>(&fetched);
    // Tested before the stale fallback, which would otherwise answer a cancelled lookup.
    if (cancellation.stop_requested() || (error && *error == cancelled))
        co_return cancelled;
    // The snapshot holds its own copy of the entry, so this works even if the cache was cleared
    // meanwhile.
    if (error && cached.entry && self.m_cachePolicy.allowsStaleDataOnError())
        co_return makeResult(cached.entry->apps, request, ZebAppLookupSource::staleCache);
    if (error)
        co_return *error;

    const auto& apps = std::get<QList<ZebAppStoreApp>>(fetched);
    if (self.m_cachePolicy.usesCache())
        self.m_cache->store({apps, self.m_clock->now()}, key, cached.generation);
    co_return makeResult(apps, request, ZebAppLookupSource::network);
}

std::optional<ZebAppPortfolioError> ZebAppStoreLookupService::invalidate(const ZebAppLookupRequest& request)
{
    const auto normalized = request.normalized();
    if (const auto* error = std::get_if<ZebAppPortfolioError>(&normalized))
        return *error;
    const auto& clean = std::get<ZebAppLookupRequest>(normalized);
    // The ordering is not part of the key, so this forgets the answer for every ordering of these
    // apps.
    m_cache->invalidate({clean.appIDs, clean.countryCode});
    return std::nullopt;
}

void ZebAppStoreLookupService::clearCache()
{
    m_cache->removeAll();
}

bool ZebAppStoreLookupService::isFresh(const ZebAppStoreLookupCache::Entry& entry) const
{
    return m_cachePolicy.isFresh(std::chrono::milliseconds(entry.fetchedAt.msecsTo(m_clock->now())));
}

} // namespace zeb
