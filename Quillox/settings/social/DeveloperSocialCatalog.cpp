/*
 * Assembles the rows of the social profiles from fixed titles and symbols and from addresses in
 * the build information. The full list is built anew on each call, and a lookup by ID indexes into
 * it.
 */
#include "Quillox/settings/social/DeveloperSocialCatalog.h"

#include "Platform/resources/BuildInfo.h"
#include "Platform/text/RawValue.h"

namespace quillox {
namespace {

DeveloperSocialNetwork row(DeveloperSocialNetworkID id, const QString& title, const QString& symbol)
{
    // The title is also part of the icon's resource name, so "Threads" leads to
    // "QuilloxSocialThreads" and renaming one affects the other.
    return {id, title, DeveloperSocialCatalog::profileURL(id), "QuilloxSocial" + title, symbol};
}

} // namespace

QList<DeveloperSocialNetwork> DeveloperSocialCatalog::networks()
{
    using enum DeveloperSocialNetworkID;
    // A new ID needs its row at the same position as in the enum, or network returns the wrong one
    // or runs past the end.
    return {
        row(bluesky, "Bluesky", "cloud.fill"), row(mastodon, "Mastodon", "bubble.left.and.bubble.right.fill"),
        row(threads, "Threads", "at"),         row(linkedIn, "LinkedIn", "person.crop.rectangle.fill"),
        row(x, "X", "bubble.left.fill"),
    };
}

QList<DeveloperSocialNetwork> DeveloperSocialCatalog::networks(const QList<DeveloperSocialNetworkID>& ids)
{
    QList<DeveloperSocialNetwork> rows;
    for (const auto id : ids) {
        // The first mention decides the place: x, threads, x gives X and then Threads.
        if (const auto found = network(id); !rows.contains(found))
            rows.append(found);
    }
    return rows;
}

DeveloperSocialNetwork DeveloperSocialCatalog::network(DeveloperSocialNetworkID id)
{
    // The rows are in the order of the IDs.
    return networks().at(qsizetype(id));
}

QUrl DeveloperSocialCatalog::profileURL(DeveloperSocialNetworkID id)
{
    const platform::BuildInfo profiles(platform::BuildInfo::shared().value("developerProfileURLs").toObject());
    // The key is the ID's raw value, so linkedIn is looked up as "linkedin".
    return profiles.url(platform::rawValue(id));
}

QUrl DeveloperSocialCatalog::developerWebsiteURL()
{
    return platform::BuildInfo::shared().url("developerWebsiteURL");
}

} // namespace quillox
