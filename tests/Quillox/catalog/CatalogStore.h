// A local store for the catalog's apps, and models that ask it.
#pragma once

#include "Quillox/catalog/model/AppInfoCatalogModel.h"
#include "tests/support/FakeStore.h"

namespace test {

struct CatalogStore : FakeStore {
    // The id comes from the catalog and overwrites any in the fields. It is stored as a number,
    // not as the catalog's text.
    static QJsonObject record(quillox::BrenvaleAppID id, QJsonObject fields)
    {
        fields["trackId"] = quillox::BrenvaleAppCatalog::descriptor(id).appStoreID.toLongLong();
        return fields;
    }

    // Each model gets a service of its own with no cache, so a second model asks the store again,
    // while images stay in the shared repository.
    std::unique_ptr<quillox::AppInfoCatalogModel> makeModel() const
    {
        const auto service =
            std::make_shared<zeb::ZebAppStoreLookupService>(session, zeb::ZebAppLookupCachePolicy::disabled());
        return std::make_unique<quillox::AppInfoCatalogModel>(
            std::make_shared<quillox::ZebAppPortfolioStoreMetadataLoader>(service), repository);
    }

    // Must stay above the repository, whose initializer uses it.
    zeb::ZebAppStoreSession session{url()};
    std::shared_ptr<quillox::AppInfoArtworkRepository> repository =
        std::make_shared<quillox::AppInfoArtworkRepository>(session);
};

} // namespace test
