#include "Quillox/catalog/model/AppInfoArtworkRepository.h"

#include "ZebAppPortfolioCore/ArtworkDownload.h"

namespace quillox {

AppInfoArtworkRepository::AppInfoArtworkRepository(zeb::ZebAppStoreSession session)
    : m_session(std::move(session))
{
}

std::shared_ptr<AppInfoArtworkRepository> AppInfoArtworkRepository::shared()
{
    // Only the images are kept for good. The session, and its thread, go with the last view.
    static const auto sharedCache = std::make_shared<Cache>();
    auto repository = std::make_shared<AppInfoArtworkRepository>(zeb::ZebAppStoreSession::shared());
    repository->m_cache = sharedCache;
    return repository;
}

QCoro::Task<QImage> AppInfoArtworkRepository::image(QUrl url, std::stop_token cancellation)
{
    const auto cache = m_cache;
    if (cache->contains(url))
        co_return cache->value(url);

    const auto image = co_await zeb::downloadArtwork(m_session, url, cancellation);
    if (!image.isNull())
        cache->insert(url, image);
    co_return image;
}

} // namespace quillox
