// The way to the store: where its lookup service is, and the client that requests go through.
#pragma once

#include "Platform/network/HttpClient.h"

#include <memory>

namespace zeb {

/// Copies share one client, so a request under way keeps it alive.
struct ZebAppStoreSession {
    /// Empty when no store is configured: nothing is then sent, and no app is known.
    QUrl lookupBaseURL;
    std::shared_ptr<platform::HttpClient> client = std::make_shared<platform::HttpClient>();

    /// The session of the build's "lookupBaseURL". Its client, with its thread, lasts only while someone holds it.
    static ZebAppStoreSession shared();

    bool operator==(const ZebAppStoreSession&) const = default;
};

/// An app's public page below the build's "storeBaseURL"; empty when that makes no web address.
QUrl storePageURL(const QString& appID);

} // namespace zeb
