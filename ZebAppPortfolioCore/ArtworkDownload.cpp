#include "ZebAppPortfolioCore/ArtworkDownload.h"

#include "Platform/events/Background.h"

#include <QBuffer>
#include <QImageReader>
#include <QThreadPool>

namespace zeb {
namespace {

constexpr int maximumDecodedSide = 4096;
constexpr int maximumKeptSide = 512;

QImage decode(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Not every format that Qt reads: an SVG, for one, can pull in local files.
    if (!QByteArrayList{"png", "jpeg", "gif"}.contains(reader.format()))
        return {};
    // A few kilobytes can unpack to gigabytes, so the header is asked first.
    const auto size = reader.size();
    const int side = std::max(size.width(), size.height());
    if (size.isEmpty() || side > maximumDecodedSide)
        return {};

    auto image = reader.read();
    if (image.isNull() || side <= maximumKeptSide)
        return image;
    return image.scaled(maximumKeptSide, maximumKeptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QCoro::Task<QImage> downloadArtwork(ZebAppStoreSession session, QUrl url, std::stop_token cancellation)
{
    const platform::HttpRequest request{.url = url};
    const auto response = co_await session.client->send(request, cancellation);
    if (!response.isSuccess())
        co_return QImage();
    const auto decoding =
        platform::runInBackground(*QThreadPool::globalInstance(), [bytes = response.body] { return decode(bytes); });
    co_return co_await decoding;
}

} // namespace zeb
