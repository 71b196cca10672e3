// What the store says about one catalog app, and how it is obtained.
#pragma once

#include "ZebAppPortfolioCore/ZebAppStoreLookupService.h"

#include <QHash>

namespace quillox {

/// Whatever is absent or empty leaves the catalog's own detail in place.
struct AppInfoStoreMetadata {
    QString appStoreID;
    std::optional<QString> name;
    std::optional<QString> summary;
    QUrl appStoreURL;
    QUrl artworkURL;

    bool operator==(const AppInfoStoreMetadata&) const = default;
};

class AppInfoStoreMetadataLoading {
public:
    /// By store ID.
    using Table = QHash<QString, AppInfoStoreMetadata>;

    virtual ~AppInfoStoreMetadataLoading() = default;

    virtual QCoro::Task<zeb::Outcome<Table>> loadMetadata(QStringList appStoreIDs, QString countryCode,
                                                          std::stop_token cancellation) = 0;
};

class ZebAppPortfolioStoreMetadataLoader final : public AppInfoStoreMetadataLoading {
public:
    explicit ZebAppPortfolioStoreMetadataLoader(std::shared_ptr<zeb::ZebAppStoreLookupClient> client);

    QCoro::Task<zeb::Outcome<Table>> loadMetadata(QStringList appStoreIDs, QString countryCode,
                                                  std::stop_token cancellation) override;

private:
    std::shared_ptr<zeb::ZebAppStoreLookupClient> m_client;
};

} // namespace quillox
