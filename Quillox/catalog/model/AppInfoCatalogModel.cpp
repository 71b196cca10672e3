/*
 * Looks up store records for a list of apps, downloads their artwork and publishes both as one
 * resolution that readers query. load() starts a coroutine that moves the state from loading to
 * loaded or failed, and each publish replaces the whole resolution and emits changed(). The
 * resolution is kept with its input, and readers pass theirs in again, so an answer for another
 * input is not handed out. A new load, cancel() and the destructor stop the current run through
 * its token, which run() checks after each await.
 */
#include "Quillox/catalog/model/AppInfoCatalogModel.h"

#include <map>

namespace quillox {
namespace {

QCoro::Task<QHash<QUrl, QImage>> loadArtwork(AppInfoStoreMetadataLoading::Table metadata,
                                             std::shared_ptr<AppInfoArtworkLoading> loader,
                                             std::stop_token cancellation)
{
    // All are started before any is awaited, so they run side by side.
    std::map<QUrl, QCoro::Task<QImage>> downloads;
    for (const auto& record : std::as_const(metadata)) {
        // Records that share an address share one download.
        if (const auto& url = record.artworkURL; !url.isEmpty() && !downloads.contains(url))
            downloads.emplace(url, loader->image(url, cancellation));
    }

    QHash<QUrl, QImage> artwork;
    for (auto& download : downloads) {
        const auto image = co_await download.second;
        artwork.insert(download.first, image);
    }
    co_return artwork;
}

// An absent name or summary keeps the catalog's, but one that is present and empty replaces it. An
// empty address keeps the catalog's.
void layOver(BrenvaleAppDescriptor& app, const AppInfoStoreMetadata& record)
{
    app.name = record.name.value_or(app.name);
    app.summary = record.summary.value_or(app.summary);
    if (!record.appStoreURL.isEmpty())
        app.appStoreURL = record.appStoreURL;
    if (!record.artworkURL.isEmpty())
        app.artworkURL = record.artworkURL;
}

} // namespace

AppInfoCatalogLookupInput::AppInfoCatalogLookupInput(const QList<BrenvaleAppDescriptor>& descriptors,
                                                     const AppInfoMetadataMode& mode)
{
    if (!mode.countryCode)
        return;
    // Normalized so that " DE " and "de" make equal inputs and do not restart a lookup.
    countryCode = mode.countryCode->trimmed().toLower();
    for (const auto& app : descriptors) {
        if (!app.appStoreID.isEmpty())
            appStoreIDs.append(app.appStoreID);
    }
}

AppInfoCatalogModel::AppInfoCatalogModel(std::shared_ptr<AppInfoStoreMetadataLoading> loader,
                                         std::shared_ptr<AppInfoArtworkLoading> artworkLoader)
    : m_loader(std::move(loader))
    , m_artworkLoader(std::move(artworkLoader))
{
}

AppInfoCatalogModel::~AppInfoCatalogModel()
{
    // A suspended run may resume after this; the stopped token keeps it from touching the deleted
    // model.
    m_attempt.request_stop();
}

std::unique_ptr<AppInfoCatalogModel> AppInfoCatalogModel::makeDefault()
{
    const auto session = zeb::ZebAppStoreSession::shared();
    if (session.lookupBaseURL.isEmpty())
        return std::make_unique<AppInfoCatalogModel>(nullptr, nullptr);
    const auto service =
        std::make_shared<zeb::ZebAppStoreLookupService>(session, zeb::ZebAppLookupCachePolicy::standard());
    return std::make_unique<AppInfoCatalogModel>(std::make_shared<ZebAppPortfolioStoreMetadataLoader>(service),
                                                 AppInfoArtworkRepository::shared());
}

void AppInfoCatalogModel::load(const Input& input)
{
    // A failed input is not listed here, so loading it again makes a new attempt.
    if (is(State::loading, input) || is(State::loaded, input))
        return;

    // Stop first, then replace: a stopped source cannot be reset, so the new run needs a fresh
    // one, while the old run keeps its stopped token.
    m_attempt.request_stop();
    m_attempt = {};
    if (needsLookup(input))
        run(input, m_attempt.get_token());
    else
        publish({State::loaded, input});
}

void AppInfoCatalogModel::cancel()
{
    m_attempt.request_stop();
    if (m_resolution.state == State::loading || m_resolution.state == State::failed)
        publish({});
}

bool AppInfoCatalogModel::isResolved(const Input& input) const
{
    // A failure counts as resolved, so a list can fall back to the catalog's own texts instead of
    // waiting on.
    return !needsLookup(input) || is(State::loaded, input) || is(State::failed, input);
}

QList<BrenvaleAppDescriptor> AppInfoCatalogModel::resolvedDescriptors(QList<BrenvaleAppDescriptor> descriptors,
                                                                      const Input& input) const
{
    if (!is(State::loaded, input))
        return descriptors;
    for (auto& app : descriptors) {
        // value() gives a default-made record for an ID that is not in the table, hence the
        // comparison.
        if (const auto record = m_resolution.metadata.value(app.appStoreID); record.appStoreID == app.appStoreID)
            layOver(app, record);
    }
    return descriptors;
}

QImage AppInfoCatalogModel::artwork(const QUrl& url, const Input& input) const
{
    return is(State::loaded, input) ? m_resolution.artwork.value(url) : QImage();
}

QCoro::Task<> AppInfoCatalogModel::run(Input input, std::stop_token cancellation)
{
    // A local copy keeps the loader alive while the call is suspended, even if the model is
    // deleted.
    const auto loader = m_loader;
    publish({State::loading, input});
    const auto outcome = co_await loader->loadMetadata(input.appStoreIDs, input.countryCode, cancellation);
    if (cancellation.stop_requested())
        co_return;
    const auto* metadata = std::get_if<AppInfoStoreMetadataLoading::Table>(&outcome);
    if (!metadata) {
        publish({State::failed, input});
        co_return;
    }

    const auto artwork = co_await loadArtwork(*metadata, m_artworkLoader, cancellation);
    if (!cancellation.stop_requested())
        publish({State::loaded, input, *metadata, artwork});
}

bool AppInfoCatalogModel::is(State state, const Input& input) const
{
    return m_resolution.state == state && m_resolution.input == input;
}

void AppInfoCatalogModel::publish(Resolution resolution)
{
    // Stored before the signal, so that slots which call isResolved() see the new state.
    m_resolution = std::move(resolution);
    emit changed();
}

} // namespace quillox
