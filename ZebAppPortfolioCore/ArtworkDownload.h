// Downloads and decodes an app's store artwork, which is a stranger's file and treated as one.
#pragma once

#include "ZebAppPortfolioCore/ZebAppStoreSession.h"

#include <QImage>

namespace zeb {

/// A null image when the download fails or is cancelled, or when it is not a PNG, JPEG or GIF of a sensible size.
/// Decoding happens off the main thread. A large image is scaled down to what an icon can use.
QCoro::Task<QImage> downloadArtwork(ZebAppStoreSession session, QUrl url, std::stop_token cancellation = {});

} // namespace zeb
