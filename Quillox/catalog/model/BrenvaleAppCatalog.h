// The maker's six apps, and the rule for which of them a list shows.
#pragma once

#include <QList>
#include <QUrl>

#include <array>
#include <set>

namespace quillox {

enum class BrenvaleAppID { tremlow, dovan, ombrel, kestrane, halbrin, nuvelle };

constexpr auto rawValues(BrenvaleAppID)
{
    return std::array{"tremlow", "dovan", "ombrel", "kestrane", "halbrin", "nuvelle"};
}

enum class ApplePlatform { iPhone, iPad, mac, appleWatch, appleTV, appleVision };

constexpr auto rawValues(ApplePlatform)
{
    return std::array{"iPhone", "iPad", "mac", "appleWatch", "appleTV", "appleVision"};
}

enum class BrenvaleAppIconRendering {
    /// The image carries its own shape.
    precomposed,
    clipToAppIconShape
};

/// An address or identifier that the app lacks is empty.
struct BrenvaleAppDescriptor {
    BrenvaleAppID id;
    QString name;
    QString summary;
    QUrl productURL;
    QUrl reviewURL;
    QString appStoreID;
    bool isReleased = false;
    QString iconResourceName;
    BrenvaleAppIconRendering iconRendering = BrenvaleAppIconRendering::precomposed;
    std::set<ApplePlatform> platforms;
    QUrl appStoreURL;
    QUrl artworkURL;

    bool operator==(const BrenvaleAppDescriptor&) const = default;
};

/// Addresses and store identifiers come from the build information.
namespace BrenvaleAppCatalog {

QList<BrenvaleAppDescriptor> apps();
BrenvaleAppDescriptor descriptor(BrenvaleAppID id);
/// The active app first if it is visible, released or not; then the other released ones, once each, as listed.
QList<BrenvaleAppDescriptor> visibleApps(const QList<BrenvaleAppID>& visibleAppIDs, BrenvaleAppID activeAppID);
QUrl developerPageURL();

} // namespace BrenvaleAppCatalog

} // namespace quillox
