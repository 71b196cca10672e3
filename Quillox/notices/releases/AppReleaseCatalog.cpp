/*
 * Stores releases in a map by key and derives ordered views from it. releases() sorts newest first
 * by comparing digit runs as numbers, and the version groups and localization keys follow that
 * order. Lookup tries the exact key and then the marketing version.
 */
#include "Quillox/notices/releases/AppReleaseCatalog.h"

#include <algorithm>

namespace quillox {
namespace {

/// Takes the run of digits off the front of `text` and returns it without leading zeros.
QStringView takeNumber(QStringView& text)
{
    auto number = QStringView(text.begin(), std::ranges::find_if_not(text, [](QChar c) { return c.isDigit(); }));
    text = text.sliced(number.size());
    // "007" becomes "7" and "0" becomes empty, so the lengths can be compared as sizes.
    while (number.startsWith('0'))
        number = number.sliced(1);
    return number;
}

// QCollator would do, but for the C locale, in which it ignores its numeric mode.
int compareNumerically(QStringView left, QStringView right)
{
    while (!left.isEmpty() && !right.isEmpty()) {
        int order = 0;
        if (left.front().isDigit() && right.front().isDigit()) {
            const auto leftNumber = takeNumber(left);
            const auto rightNumber = takeNumber(right);
            // Without leading zeros the longer number is the larger, so "10" beats "9" by one
            // digit; equal lengths compare digit by digit. No conversion means no overflow.
            const auto extraDigits = int(leftNumber.size() - rightNumber.size());
            order = extraDigits != 0 ? extraDigits : leftNumber.compare(rightNumber);
        } else {
            order = left.first(1).compare(right.first(1), Qt::CaseInsensitive);
            left = left.sliced(1);
            right = right.sliced(1);
        }
        if (order != 0)
            return order;
    }
    // One text has run out, so the longer is greater: "2.3" comes before "2.3.1".
    return int(left.size() - right.size());
}

} // namespace

AppReleaseCatalog::AppReleaseCatalog(const QMap<QString, QList<AppReleaseItem>>& releases)
{
    for (const auto& [key, items] : releases.asKeyValueRange())
        m_releasesByKey.insert(key, {key, items});
}

AppReleaseCatalog AppReleaseCatalog::fromReleaseList(const QList<AppRelease>& releaseList)
{
    AppReleaseCatalog catalog;
    // If a key occurs twice, the later release replaces the earlier.
    for (const auto& release : releaseList)
        catalog.m_releasesByKey.insert(release.releaseKey, release);
    return catalog;
}

QList<AppRelease> AppReleaseCatalog::releases() const
{
    auto releases = m_releasesByKey.values();
    // Keys that compare equal, such as "1.0" and "1.00", keep the map's order.
    std::stable_sort(releases.begin(), releases.end(), [](const AppRelease& left, const AppRelease& right) {
        return compareNumerically(left.releaseKey, right.releaseKey) > 0;
    });
    return releases;
}

QList<AppReleaseCatalog::VersionGroup> AppReleaseCatalog::versionGroups() const
{
    QList<VersionGroup> groups;
    // Groups appear in the order of their newest release that has items, and so do the releases
    // within each.
    for (const auto& release : releases()) {
        if (!release.hasItems())
            continue;
        const auto version = release.marketingVersion();
        if (const auto group = std::ranges::find(groups, version, &VersionGroup::version); group != groups.end())
            group->releases.append(release);
        else
            groups.append({version, {release}});
    }
    return groups;
}

QStringList AppReleaseCatalog::localizationKeys() const
{
    QStringList keys;
    for (const auto& release : releases()) {
        for (const auto& item : release.items)
            keys += item.localizationKeys();
    }
    return keys;
}

std::optional<AppRelease> AppReleaseCatalog::release(const QString& key,
                                                     const std::optional<QString>& marketingVersion) const
{
    AppRelease release{key, {}};
    // "2.3.0 (45)" is looked up as it stands, then as "2.3.0", so notes stored for a version serve
    // its builds. The result keeps the key asked for, not the stored one. An exact entry wins even
    // if its items are empty.
    for (const auto& storedKey : {key, marketingVersion.value_or(release.marketingVersion())}) {
        if (const auto stored = m_releasesByKey.find(storedKey); stored != m_releasesByKey.end()) {
            release.items = stored->items;
            return release;
        }
    }
    return std::nullopt;
}

std::optional<AppRelease> AppReleaseCatalog::release(const AppVersion& version) const
{
    return release(version.releaseKey(), version.marketingVersion);
}

} // namespace quillox
