/*
 * Builds the app list from fixed rows, joined with localized summaries and with the links that the
 * build information holds under the ID's raw value. The list is made anew at each call, and
 * descriptor() picks from it by position. visibleApps() then filters and orders what it is given.
 */
#include "Quillox/catalog/model/BrenvaleAppCatalog.h"

#include "Platform/resources/BuildInfo.h"
#include "Platform/text/RawValue.h"
#include "Quillox/foundation/text/QuilloxResources.h"
#include "ZebAppPortfolioCore/ZebAppStoreSession.h"

namespace quillox {
namespace {

enum class Status { released, upcoming };

BrenvaleAppDescriptor row(BrenvaleAppID id, const QString& name, Status status, std::set<ApplePlatform> platforms)
{
    const auto key = platform::rawValue(id);
    const platform::BuildInfo links(platform::BuildInfo::shared().value("catalogApps")[key].toObject());
    BrenvaleAppDescriptor app{
        .id = id,
        .name = name,
        .summary = QuilloxResources::localized("app." + key + ".summary"),
        .productURL = links.url("productURL"),
        .appStoreID = links.text("appStoreID"),
        .isReleased = status == Status::released,
        .iconResourceName = "Quillox" + name,
        .platforms = std::move(platforms),
    };
    // The steps from here on depend on their order: the store page comes from the ID, the review
    // page from the store page, and the product page falls back on the store page. Without an ID,
    // the store and review addresses stay empty.
    if (!app.appStoreID.isEmpty())
        app.appStoreURL = zeb::storePageURL(app.appStoreID);
    if (!app.appStoreURL.isEmpty()) {
        app.reviewURL = app.appStoreURL;
        app.reviewURL.setQuery("action=write-review");
    }
    if (app.productURL.isEmpty())
        app.productURL = app.appStoreURL;
    return app;
}

} // namespace

QList<BrenvaleAppDescriptor> BrenvaleAppCatalog::apps()
{
    using enum BrenvaleAppID;
    using enum ApplePlatform;
    // A new ID needs its row at the same position as in the enum, or descriptor() returns another
    // app: halbrin is 4 and so the fifth row. The name also forms the icon's resource name.
    return {
        row(tremlow, "Tremlow", Status::released, {iPhone, iPad, mac, appleVision}),
        row(dovan, "Dovan", Status::released, {iPhone, iPad, mac, appleWatch, appleTV, appleVision}),
        row(ombrel, "Ombrel", Status::released, {iPhone, mac}),
        row(kestrane, "Kestrane", Status::released, {iPhone, iPad, mac}),
        row(halbrin, "Halbrin", Status::upcoming, {iPhone, iPad, mac, appleWatch}),
        row(nuvelle, "Nuvelle", Status::upcoming, {iPhone, iPad, mac}),
    };
}

BrenvaleAppDescriptor BrenvaleAppCatalog::descriptor(BrenvaleAppID id)
{
    // The rows are in the order of the IDs.
    return apps().at(qsizetype(id));
}

QList<BrenvaleAppDescriptor> BrenvaleAppCatalog::visibleApps(const QList<BrenvaleAppID>& visibleAppIDs,
                                                             BrenvaleAppID activeAppID)
{
    // With kestrane, halbrin, nuvelle, kestrane listed and halbrin active, the result is halbrin,
    // kestrane: nuvelle is unreleased and the second kestrane a duplicate. An active app that is
    // not listed is not added.
    QList<BrenvaleAppDescriptor> visible;
    for (const auto id : visibleAppIDs) {
        const auto app = descriptor(id);
        if (visible.contains(app))
            continue;
        if (id == activeAppID)
            visible.prepend(app);
        else if (app.isReleased)
            visible.append(app);
    }
    return visible;
}

QUrl BrenvaleAppCatalog::developerPageURL()
{
    return platform::BuildInfo::shared().url("developerPageURL");
}

} // namespace quillox
