/*
 * Takes store records, lookup answers and requests through JSON and checks the texts and addresses
 * derived from them, all in memory. Decoding is strict about the envelope but lenient about its
 * entries: a bad envelope gives no response, while a bad record costs only itself.
 */
#include "ZebAppPortfolioCore/ZebAppStoreApp.h"

#include "ZebAppPortfolioCore/ZebAppLookupRequest.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace zeb;

namespace {

TEST(StoreRecord, AMalformedRecordIsDroppedAlone)
{
    // The first identifier is 2^53 + 1, which a double cannot hold, so it has to be read as an
    // integer. A null name counts as absent, but a value of the wrong type drops the record.
    const auto response = ZebAppStoreLookupResponse::fromJson(R"({"results": [
        {"trackId": 9007199254740993, "trackName": null, "genres": ["Tools"], "price": 2, "unknown": {}},
        {"trackName": "No identifier"}, {"trackId": "2"}, {"trackId": 2.5}, 7, null,
        {"trackId": 3, "trackName": 3}, {"trackId": 4, "genres": ["Tools", 4]}, {"trackId": 5, "price": "0"},
        {"trackId": 6, "userRatingCount": 1.5},
        {"trackId": 7, "userRatingCount": 12}]})");
    ASSERT_TRUE(response);
    const QList<ZebAppStoreApp> expected{{.trackId = 9007199254740993, .genres = QStringList{"Tools"}, .price = 2},
                                         {.trackId = 7, .userRatingCount = 12}};
    EXPECT_EQ(response->results, expected);
    // The count is taken from the text, where it is absent, and not from the two records kept.
    EXPECT_EQ(response->resultCount, 0);
    EXPECT_EQ(ZebAppStoreLookupResponse::fromJson(response->toJson())->results, expected);
}

TEST(StoreRecord, AMalformedEnvelopeFailsAsAWhole)
{
    for (const char* body : {"", "<html>", "[]", "{}", R"({"results": null})", R"({"results": {}})",
                             R"({"resultCount": "1", "results": []})"})
        EXPECT_FALSE(ZebAppStoreLookupResponse::fromJson(body)) << body;
}

TEST(StoreRecord, SummariesCountCharactersAsTheReaderSeesThem)
{
    // One visible character made of three emoji and two joiners, 8 UTF-16 units in all. The limit
    // is 120 visible characters: 121 are cut to 117 plus three dots.
    const QString family = "👩‍👩‍👧";
    const QList<std::pair<QString, QString>> cases{
        {"Short one. Second one.", "Short one"},
        {family.repeated(120), family.repeated(120)},
        {family.repeated(121) + ". More.", family.repeated(117) + "..."},
    };
    for (const auto& [description, summary] : cases)
        EXPECT_EQ((ZebAppStoreApp{.subtitle = "", .description = description}.summary()), summary);

    const ZebAppStoreApp padded{.subtitle = " ", .description = "\n Text. More."};
    // Only an empty subtitle makes way for the description here, while the trimmed variant also
    // passes over a blank one.
    EXPECT_EQ(padded.summary(), " ");
    EXPECT_EQ(padded.trimmedSummary(), "Text");
    EXPECT_EQ(ZebAppStoreApp{.description = " "}.trimmedSummary(), std::nullopt);
}

TEST(StoreRecord, OnlyAFreeAppIsCalledFree)
{
    EXPECT_EQ(ZebAppStoreApp{}.priceText(), "Free");
    EXPECT_EQ(ZebAppStoreApp{.price = 2.99}.priceText(), QLocale().toString(2.99));
    // Without a price, a formatted text is enough to make an app not free, but a price of 0
    // overrules it.
    EXPECT_FALSE(ZebAppStoreApp{.formattedPrice = "$1"}.isFree());
    EXPECT_TRUE((ZebAppStoreApp{.formattedPrice = "$1", .price = 0}.isFree()));
}

TEST(StoreRecord, OnlyWebAddressesCount)
{
    // These have another scheme, no scheme, no host or a space in the host. Artwork then falls
    // back to the smaller image.
    for (const char* address : {"file:///etc/passwd", "dovan://activate", "/relative", "https://", "http://a b/"}) {
        const ZebAppStoreApp app{
            .artworkUrl100 = "https://store.example/100.png", .artworkUrl512 = address, .trackViewUrl = address};
        EXPECT_TRUE(app.appStoreURL().isEmpty()) << address;
        EXPECT_EQ(app.artworkURL().toString(), "https://store.example/100.png") << address;
    }
}

TEST(StoreRequest, DecodesOnlyKnownOrderings)
{
    const ZebAppLookupRequest request{{"2", "1"}, "us", ZebAppLookupOrdering::displayName};
    auto json = request.toJson();
    EXPECT_EQ(ZebAppLookupRequest::fromJson(json), request);
    json["ordering"] = "alphabetical";
    // An unknown ordering fails the whole request instead of being replaced by a default.
    EXPECT_FALSE(ZebAppLookupRequest::fromJson(json));
}

} // namespace
