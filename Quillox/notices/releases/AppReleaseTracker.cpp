/*
 * Keeps two release keys in the preferences, one pending and one last seen, and compares them with
 * the key of the running version. A release with notes is stored as pending when prepared, is
 * returned again until it is dismissed, and is then passed over as seen. The seen policy decides
 * which of these two steps writes the last seen key.
 */
#include "Quillox/notices/releases/AppReleaseTracker.h"

namespace quillox {

std::optional<AppRelease> AppReleaseTracker::pendingRelease() const
{
    // A key left by another build does not count: with "2.3.0 (45)" stored and build 46 running,
    // this gives nothing, and dueRelease() goes on to prepare build 46.
    return pendingReleaseKey() == version.releaseKey() ? release(version.releaseKey()) : std::nullopt;
}

std::optional<AppRelease> AppReleaseTracker::preparePendingRelease() const
{
    const auto current = version.releaseKey();
    auto release = catalog.release(version);
    const bool hasNotes = release && release->hasItems();

    // Pending comes before seen: under whenPrepared a release is both until it is dismissed.
    if (hasNotes && pendingReleaseKey() == current)
        return release;
    // Also clears a pending key left by an earlier build, which could otherwise outlive its
    // release.
    if (!hasNotes || lastSeenReleaseKey() == current) {
        defaults.remove(configuration.pendingReleaseDefaultsKey());
        return std::nullopt;
    }

    QVariantMap changes{{configuration.pendingReleaseDefaultsKey(), current}};
    if (configuration.seenPolicy == AppReleaseSeenPolicy::whenPrepared)
        changes.insert(configuration.lastSeenReleaseDefaultsKey(), current);
    defaults.setAll(changes);
    return release;
}

std::optional<AppRelease> AppReleaseTracker::dueRelease() const
{
    const auto pending = pendingRelease();
    return pending ? pending : preparePendingRelease();
}

void AppReleaseTracker::markReleaseDismissed(const QString& releaseKey) const
{
    QVariantMap changes;
    if (configuration.seenPolicy == AppReleaseSeenPolicy::whenDismissed)
        changes.insert(configuration.lastSeenReleaseDefaultsKey(), releaseKey);
    // Dismissing some other release leaves the pending one in place, so it is still shown.
    if (pendingReleaseKey() == releaseKey)
        changes.insert(configuration.pendingReleaseDefaultsKey(), {});
    defaults.setAll(changes);
}

void AppReleaseTracker::resetTracking() const
{
    defaults.setAll(
        {{configuration.lastSeenReleaseDefaultsKey(), {}}, {configuration.pendingReleaseDefaultsKey(), {}}});
}

std::optional<QString> AppReleaseTracker::pendingReleaseKey() const
{
    return defaults.optionalText(configuration.pendingReleaseDefaultsKey());
}

std::optional<QString> AppReleaseTracker::lastSeenReleaseKey() const
{
    return defaults.optionalText(configuration.lastSeenReleaseDefaultsKey());
}

bool AppReleaseTracker::hasTrackingState() const
{
    return defaults.isStored(configuration.lastSeenReleaseDefaultsKey())
        || defaults.isStored(configuration.pendingReleaseDefaultsKey());
}

// A release without items counts as none, so pendingRelease() cannot return an empty one.
std::optional<AppRelease> AppReleaseTracker::release(const QString& key) const
{
    const auto release = catalog.release(key);
    return release && release->hasItems() ? release : std::nullopt;
}

} // namespace quillox
