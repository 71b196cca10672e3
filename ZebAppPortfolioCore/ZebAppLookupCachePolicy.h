// How a lookup service uses its cache.
#pragma once

#include <chrono>

namespace zeb {

class ZebAppLookupCachePolicy {
public:
    using Seconds = std::chrono::duration<double>;

    /// A time to live that is negative or not a number counts as 0, which turns fresh answers off.
    constexpr ZebAppLookupCachePolicy(Seconds timeToLive, bool allowsStaleDataOnError)
        : m_timeToLive(timeToLive.count() >= 0 ? timeToLive : Seconds::zero())
        , m_allowsStaleDataOnError(allowsStaleDataOnError)
    {
    }

    static constexpr ZebAppLookupCachePolicy standard() { return {std::chrono::hours(1), true}; }
    static constexpr ZebAppLookupCachePolicy disabled() { return {Seconds::zero(), false}; }

    constexpr Seconds timeToLive() const { return m_timeToLive; }
    constexpr bool allowsStaleDataOnError() const { return m_allowsStaleDataOnError; }
    constexpr bool usesCache() const { return *this != disabled(); }
    /// An entry dated in the future is not fresh: the clock has been set back since.
    constexpr bool isFresh(Seconds age) const { return age >= Seconds::zero() && age < m_timeToLive; }

    bool operator==(const ZebAppLookupCachePolicy&) const = default;

private:
    Seconds m_timeToLive;
    bool m_allowsStaleDataOnError;
};

} // namespace zeb
