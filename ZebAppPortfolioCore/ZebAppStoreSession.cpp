/*
 * Builds the shared store session and the addresses of app pages from the build's settings.
 */
#include "ZebAppPortfolioCore/ZebAppStoreSession.h"

#include "Platform/resources/BuildInfo.h"

namespace zeb {

ZebAppStoreSession ZebAppStoreSession::shared()
{
    static std::weak_ptr<platform::HttpClient> sharedClient;
    ZebAppStoreSession session{platform::BuildInfo::shared().url("lookupBaseURL")};
    // A client still in use replaces the new session's own; otherwise the new one becomes the
    // shared client.
    if (const auto client = sharedClient.lock())
        session.client = client;
    sharedClient = session.client;
    return session;
}

QUrl storePageURL(const QString& appID)
{
    auto page = platform::BuildInfo::shared().url("storeBaseURL");
    page.setPath("/app/id" + appID, QUrl::StrictMode);
    return platform::isWebUrl(page) ? page : QUrl();
}

} // namespace zeb
