/*
 * Looks up a list of store IDs in one request for one country and turns the answer into a table by
 * ID. An error ends the load and is handed on as it is, without a table.
 */
#include "Quillox/catalog/model/AppInfoStoreMetadata.h"

namespace quillox {

ZebAppPortfolioStoreMetadataLoader::ZebAppPortfolioStoreMetadataLoader(
    std::shared_ptr<zeb::ZebAppStoreLookupClient> client)
    : m_client(std::move(client))
{
}

QCoro::Task<zeb::Outcome<AppInfoStoreMetadataLoading::Table>>
ZebAppPortfolioStoreMetadataLoader::loadMetadata(QStringList appStoreIDs, QString countryCode,
                                                 std::stop_token cancellation)
{
    const zeb::ZebAppLookupRequest request{appStoreIDs, countryCode, zeb::ZebAppLookupOrdering::caller};
    const auto outcome = co_await m_client->lookup(request, cancellation);
    if (const auto* error = std::get_if<zeb::ZebAppPortfolioError>(&outcome))
        co_return *error;

    Table table;
    for (const auto& app : std::get<zeb::ZebAppLookupResult>(outcome).apps) {
        // An app that was not asked for is dropped, and an ID missing from the answer gets no
        // entry.
        if (const auto id = app.appID(); appStoreIDs.contains(id))
            table[id] = {id, app.trimmedName(), app.trimmedSummary(), app.appStoreURL(), app.artworkURL()};
    }
    co_return table;
}

} // namespace quillox
