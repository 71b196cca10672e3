/*
 * Follows catalogue entries and store records into the items a portfolio lists: fallbacks for
 * blank details, the summary, the price, and which apps appear in what order. All cases but the
 * last work on values in memory. The last one sends a lookup to a fake store with caching turned
 * off.
 */
#include "ZebAppPortfolio/ZebAppPortfolioItem.h"

#include "tests/support/FakeStore.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace zeb;
using Presentation = ZebAppPortfolioPresentation;
using Policy = Presentation::SummaryPolicy;

namespace {

// The reference has the id 7, which shows up again in the store address built as a fallback.
ZebAppPortfolioItem item(const std::optional<ZebAppStoreApp>& record,
                         Policy policy = Policy::appStoreSubtitleThenDescription)
{
    return {{"7", "Own name", "Own text"}, record, policy};
}

QString ids(const QList<ZebAppPortfolioItem>& items)
{
    QString joined;
    for (const auto& each : items)
        joined += each.id();
    return joined;
}

TEST(PortfolioItem, BlankOrUnsafeDetailsFallBack)
{
    const auto filled = item(ZebAppStoreApp{.trackName = " Name ",
                                            .trackCensoredName = " ",
                                            .trackViewUrl = "file:///bin/sh",
                                            .primaryGenreName = "",
                                            .genres = QStringList{"", " Tools "}});
    EXPECT_EQ(filled.name, "Name");
    // The blank primary genre and the empty first entry are skipped. Unlike the name, the genre
    // keeps its surrounding spaces.
    EXPECT_EQ(filled.genre, " Tools ");
    EXPECT_EQ(filled.appStoreURL.toString(), "https://store.example/app/id7");
    EXPECT_EQ(item(std::nullopt).name, "Own name");
}

TEST(PortfolioItem, TheSummaryFollowsThePolicy)
{
    const ZebAppStoreApp subtitled{.subtitle = " Subtitle ", .description = "First. Second."};
    const ZebAppStoreApp described{.subtitle = " ", .description = " First. Second."};
    EXPECT_EQ(item(subtitled).summary, "Subtitle");
    EXPECT_EQ(item(described).summary, "First");
    EXPECT_EQ(item(subtitled, Policy::appStoreSubtitleThenFallback).summary, "Subtitle");
    // This policy passes over the description, so a blank subtitle leads straight to the app's own
    // text.
    EXPECT_EQ(item(described, Policy::appStoreSubtitleThenFallback).summary, "Own text");
    EXPECT_EQ(item(subtitled, Policy::fallbackOnly).summary, "Own text");
}

TEST(PortfolioItem, APaidAppShowsItsPrice)
{
    // A price of 0 wins over the store's formatted text. Without formatted text the bare number is
    // written in the user's locale.
    EXPECT_EQ(item(ZebAppStoreApp{.formattedPrice = "Gratis", .price = 0}).priceLabel(), "GET");
    EXPECT_EQ(item(ZebAppStoreApp{.formattedPrice = "2,99 €", .price = 2.99}).priceLabel(), "2,99 €");
    EXPECT_EQ(item(ZebAppStoreApp{.price = 2.99}).priceLabel(), QLocale().toString(2.99));
}

TEST(PortfolioItem, EverySelectedAppIsListedInThePresentationsOrder)
{
    const ZebAppPortfolioConfiguration configuration{
        .studioApps = {{"1", "banana"}, {"2", "zebra"}, {"3", "Cherry"}, {"4", "Banana"}}, .currentAppID = "3"};
    const ZebAppLookupResult result{{{.trackId = 9}, {.trackId = 2, .trackName = "Apple"}}};
    const auto listed = [&](const Presentation& presentation) {
        return ids(makeItems(selectedReferences(configuration, presentation), result, presentation));
    };
    // App 3 is the current one and left out, and 9 was not selected. The record renames 2 to
    // Apple, which puts it first. The names of 1 and 4 differ only in case and stand in catalogue
    // order.
    EXPECT_EQ(listed({}), "214");
    EXPECT_EQ(listed({Presentation::CurrentAppBehavior::include, Presentation::Ordering::catalog}), "1234");
}

TEST(PortfolioItem, TheStudioLookupLeavesOutTheCurrentAppAndSortsByName)
{
    test::FakeStore store;
    for (const auto& [id, name] : {std::pair(1, "B"), {2, "C"}, {3, "A"}})
        store.software.append(QJsonObject{{"trackId", id}, {"trackName", name}});
    const auto outcome = test::finish(lookupStudioApps({{store.url()}, ZebAppLookupCachePolicy::disabled()},
                                                       {.studioApps = {{"1"}, {"2"}, {"3"}}, .currentAppID = "2"}));
    // The store offers app 2 too, but it is dropped as the current app. An error outcome would
    // make std::get throw and fail the test.
    EXPECT_EQ(std::get<0>(outcome), (QList<ZebAppStoreApp>{{3, "A"}, {1, "B"}}));
}

} // namespace
