/*
 * Counts completed uses and the days they fell on, and weighs them with the app's age, the
 * cooldown and the versions already asked about. Both counts run from the last recorded request,
 * which resets them. Everything is read from the preferences on each call, and related values are
 * written together through one setAll().
 */
#include "Quillox/notices/review/AppReviewPolicy.h"

#include <limits>

namespace quillox {
namespace {

/// Days are counted in UTC, so that travelling cannot make two of one.
qint64 dayNumber(const QDateTime& date)
{
    // Rounds down, not towards zero, so that dates before 1970 get days of their own: one
    // millisecond before the epoch is day -1, not day 0.
    return std::chrono::floor<std::chrono::days>(std::chrono::milliseconds(date.toMSecsSinceEpoch())).count();
}

Seconds elapsed(const QDateTime& from, const QDateTime& to)
{
    return std::chrono::milliseconds(from.msecsTo(to));
}

} // namespace

AppReviewPolicy::AppReviewPolicy(const AppReviewConfiguration& configuration, AppReviewStateKeys keys,
                                 platform::PreferenceStore& defaults, const QDateTime& now)
    : m_configuration(configuration)
    , m_keys(std::move(keys))
    , m_defaults(defaults)
{
    if (!m_defaults.isStored(m_keys.firstUse))
        m_defaults.set(m_keys.firstUse, now);
}

void AppReviewPolicy::recordCompletedUse(const QDateTime& date)
{
    // A negative stored count starts again at zero, and the upper bound leaves room for the 1
    // added below without overflow.
    const auto uses =
        std::clamp<qint64>(m_defaults.integer(m_keys.completedUses), 0, std::numeric_limits<qint64>::max() - 1);

    auto days = useDays();
    days.insert(dayNumber(date));
    // The set is sorted, so the oldest days go first. No more days are kept than eligibility asks
    // for, but at least one: with a minimum of 3, days 10, 11 and 12 plus a use on day 15 leave
    // 11, 12 and 15.
    while (std::ssize(days) > std::max<qint64>(m_configuration.minimumUseDays, 1))
        days.erase(days.begin());

    m_defaults.setAll({{m_keys.completedUses, uses + 1}, {m_keys.useDays, QVariantList(days.begin(), days.end())}});
}

bool AppReviewPolicy::isEligible(const QString& version, const QDateTime& now) const
{
    const auto normalized = normalizedVersion(version);
    if (!normalized || (m_configuration.oncePerMarketingVersion && requestedVersions().contains(*normalized)))
        return false;

    const auto firstUse = m_defaults.date(m_keys.firstUse);
    const auto lastRequest = m_defaults.date(m_keys.lastRequest);
    // If the clock was set back to before a stored date, the elapsed time is negative and fails
    // even a minimum of zero. Without a last request there is no cooldown to wait for.
    return firstUse.isValid() && elapsed(firstUse, now) >= m_configuration.minimumAppAge
        && m_defaults.integer(m_keys.completedUses) >= m_configuration.minimumCompletedUses
        && std::ssize(useDays()) >= m_configuration.minimumUseDays
        && (!lastRequest.isValid() || elapsed(lastRequest, now) >= m_configuration.requestCooldown);
}

bool AppReviewPolicy::recordRequest(const QString& version, const QDateTime& now)
{
    if (!isEligible(version, now))
        return false;

    // Has a value here, because isEligible() refuses a version that has no normalized form.
    const auto normalized = *normalizedVersion(version);
    auto versions = requestedVersions() << normalized;
    // The last version is usually in the list as well: "1.0" listed and last, then "1.1", gives
    // "1.0", "1.0", "1.1" before this step and "1.0", "1.1" after it.
    versions.removeDuplicates();
    m_defaults.setAll({{m_keys.requestedVersions, versions},
                       {m_keys.lastRequest, now},
                       {m_keys.lastVersion, normalized},
                       {m_keys.completedUses, {}},
                       {m_keys.useDays, {}}});
    return true;
}

std::optional<QString> AppReviewPolicy::normalizedVersion(const QString& version)
{
    const auto trimmed = version.trimmed();
    return trimmed.isEmpty() || trimmed.toLower() == "unknown" ? std::nullopt : std::optional(trimmed);
}

std::set<qint64> AppReviewPolicy::useDays() const
{
    std::set<qint64> days;
    for (const auto& day : m_defaults.value(m_keys.useDays).toList()) {
        // One entry of another type discards the whole list, so the next recorded use starts again
        // with its own day alone.
        if (day.typeId() != QMetaType::LongLong)
            return {};
        days.insert(day.toLongLong());
    }
    return days;
}

QStringList AppReviewPolicy::requestedVersions() const
{
    QStringList versions;
    // The last version is added so that it blocks a repeat even when the list lacks it.
    const auto stored = m_defaults.texts(m_keys.requestedVersions) << m_defaults.text(m_keys.lastVersion);
    for (const auto& version : stored) {
        if (const auto normalized = normalizedVersion(version))
            versions.append(*normalized);
    }
    return versions;
}

} // namespace quillox
