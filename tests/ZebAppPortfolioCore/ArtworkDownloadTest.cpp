/*
 * Downloads images from a local server and checks that a usable bitmap comes back, scaled down if
 * large, while other answers give a null image.
 */
#include "ZebAppPortfolioCore/ArtworkDownload.h"

#include "tests/support/FakeStore.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using Response = test::LocalHttpServer::Response;

namespace {

struct ArtworkDownload : testing::Test {
    QImage download(const QUrl& url) { return test::finish(zeb::downloadArtwork({}, url)); }

    test::FakeStore store;
};

TEST_F(ArtworkDownload, ALargeImageIsScaledDown)
{
    const auto image = download(store.addImage("/large", Qt::red, {2048, 1024}));
    // The longer side is brought to 512 and the ratio of 2 to 1 is kept.
    EXPECT_EQ(image.size(), QSize(512, 256));
    EXPECT_EQ(image.pixelColor(0, 0), Qt::red);
}

TEST_F(ArtworkDownload, AnythingButASensibleBitmapIsRefused)
{
    store.addImage("/good", Qt::red);
    const auto png = store.files["/good"]->body;
    // This has far fewer pixels than the accepted 2048 by 1024 image, so its long side is what
    // rules it out.
    store.addImage("/too-many-pixels", Qt::red, {5000, 8});
    store.files["/too-many-bytes"] = Response{200, png + QByteArray(5'000'000, 0)};
    store.files["/cut-short"] = Response{200, png.left(40)};
    // The body is a valid image, so the status alone decides.
    store.files["/error"] = Response{500, png};
    store.files["/text"] = Response{200, "Hello"};
    store.files["/vector"] = Response{200, R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"};
    store.files["/to-a-file"] = Response{302, {}, {{"Location", "file:///etc/passwd"}}};
    for (const auto& path : store.files.keys())
        EXPECT_EQ(download(store.url(path)).isNull(), path != "/good") << path.toStdString();
}

} // namespace
