// The developer's website and profiles on five social networks.
#pragma once

#include <QList>
#include <QUrl>

#include <array>

namespace quillox {

enum class DeveloperSocialNetworkID { bluesky, mastodon, threads, linkedIn, x };

constexpr auto rawValues(DeveloperSocialNetworkID)
{
    return std::array{"bluesky", "mastodon", "threads", "linkedin", "x"};
}

struct DeveloperSocialNetwork {
    DeveloperSocialNetworkID id;
    QString title;
    QUrl profileURL;
    QString iconResourceName;
    /// A symbol for callers that cannot show the icon.
    QString fallbackSystemImage;

    bool operator==(const DeveloperSocialNetwork&) const = default;
};

/// The addresses come from the build information.
namespace DeveloperSocialCatalog {

QList<DeveloperSocialNetwork> networks();
/// In the order given, each once.
QList<DeveloperSocialNetwork> networks(const QList<DeveloperSocialNetworkID>& ids);
DeveloperSocialNetwork network(DeveloperSocialNetworkID id);
QUrl profileURL(DeveloperSocialNetworkID id);
QUrl developerWebsiteURL();

} // namespace DeveloperSocialCatalog

} // namespace quillox
