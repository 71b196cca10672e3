// Downloads the apps' store artwork, and keeps every image that it could decode.
#pragma once

#include "ZebAppPortfolioCore/ZebAppStoreSession.h"

#include <QHash>
#include <QImage>

namespace quillox {

class AppInfoArtworkLoading {
public:
    virtual ~AppInfoArtworkLoading() = default;

    /// A null image on any failure: the views only ever fall back to the bundled icon.
    virtual QCoro::Task<QImage> image(QUrl url, std::stop_token cancellation) = 0;
};

class AppInfoArtworkRepository final : public AppInfoArtworkLoading {
public:
    /// With a cache of its own.
    explicit AppInfoArtworkRepository(zeb::ZebAppStoreSession session);

    /// On the shared session, with the cache that lasts as long as the process.
    static std::shared_ptr<AppInfoArtworkRepository> shared();

    QCoro::Task<QImage> image(QUrl url, std::stop_token cancellation) override;

private:
    using Cache = QHash<QUrl, QImage>;

    zeb::ZebAppStoreSession m_session;
    std::shared_ptr<Cache> m_cache = std::make_shared<Cache>();
};

} // namespace quillox
