/*
 * Checks the built-in app catalog and the model that lays a store's answers over it. The model
 * asks a local server, which the tests let answer, fail or hold its answer back. A load is then
 * judged by whether the model counts as resolved for that input, by the descriptors and artwork it
 * gives out, and by how many requests reached the server or are still open.
 */
#include "Platform/text/RawValue.h"
#include "tests/Quillox/catalog/CatalogStore.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace quillox;
using enum BrenvaleAppID;
using Response = test::LocalHttpServer::Response;

namespace {

QString visibleNames(const QList<BrenvaleAppID>& ids, BrenvaleAppID active)
{
    QStringList names;
    for (const auto& app : BrenvaleAppCatalog::visibleApps(ids, active))
        names.append(app.name);
    return names.join(' ');
}

TEST(AppCatalog, TheActiveAppComesFirstAndUnreleasedOnesStayHidden)
{
    EXPECT_EQ(visibleNames(platform::allCases<BrenvaleAppID>(), dovan), "Dovan Tremlow Ombrel Kestrane");
    // The active app moves from fourth place to first, the repeated one appears once, and the
    // unreleased one drops out.
    EXPECT_EQ(visibleNames({nuvelle, ombrel, tremlow, halbrin, ombrel}, halbrin), "Halbrin Ombrel Tremlow");
    // An active app that is not among the ids is not added to them.
    EXPECT_EQ(visibleNames({ombrel}, dovan), "Ombrel");
}

TEST(AppCatalog, EveryRowIsComplete)
{
    for (const auto id : platform::allCases<BrenvaleAppID>()) {
        const auto app = BrenvaleAppCatalog::descriptor(id);
        EXPECT_EQ(app.id, id);
        EXPECT_FALSE(app.summary.startsWith("app."));
        EXPECT_TRUE(platform::isWebUrl(app.productURL));
        EXPECT_EQ(app.productURL == app.appStoreURL, id == nuvelle);
        EXPECT_EQ(app.reviewURL.toString(), app.appStoreURL.toString() + "?action=write-review");
    }
}

TEST(AppCatalog, ARegionThatIsNoCountryGetsTheAmericanStore)
{
    // The region in es_419 is Latin America, not a country, and the C locale names no country, so
    // both fall back to "us".
    for (const auto& [locale, country] : {std::pair("de_DE", "de"), {"es_419", "us"}, {"C", "us"}})
        EXPECT_EQ(AppInfoMetadataMode::currentRegionAppStore(QLocale(locale)).countryCode, country);
}

struct CatalogModel : testing::Test {
    // Loads even if the same input is already loading or resolved, so a test can use it both to
    // start a run and to show that repeating one is harmless.
    bool resolves(const AppInfoCatalogLookupInput& wanted)
    {
        model->load(wanted);
        return test::eventually([&] { return model->isResolved(wanted); });
    }

    bool hasReceived(int count) const
    {
        return test::eventually([&] { return store.requests.size() == count; });
    }

    test::CatalogStore store;
    // Built from the store and therefore declared after it, which also means that it is destroyed
    // first.
    std::unique_ptr<AppInfoCatalogModel> model = store.makeModel();
    const QList<BrenvaleAppDescriptor> apps = BrenvaleAppCatalog::visibleApps({dovan, ombrel, tremlow}, dovan);
    const AppInfoCatalogLookupInput input{apps, AppInfoMetadataMode::appStore("US\n")};
};

TEST_F(CatalogModel, LaysTheStoresDetailsOverTheCatalogs)
{
    const auto icon = store.addImage("/icon", Qt::red);
    store.software = {
        store.record(dovan,
                     {{"trackCensoredName", " Dovan 2 "},
                      {"description", "Stay up. All night."},
                      {"trackViewUrl", "https://store.example/dovan"},
                      {"artworkUrl512", icon}}),
        store.record(ombrel, {{"trackName", " "}, {"trackViewUrl", "dovan://activate"}, {"artworkUrl100", icon}})};
    model->load(input);
    ASSERT_TRUE(resolves(input));

    // Only usable details replace the catalog's. The first name is trimmed and its description cut
    // to the first sentence, without the full stop. The second app's blank name and its link with
    // the program's own scheme are passed over, and the third app has no record at all.
    auto expected = apps;
    expected[0].name = "Dovan 2";
    expected[0].summary = "Stay up";
    expected[0].appStoreURL = "https://store.example/dovan";
    expected[0].artworkURL = expected[1].artworkURL = icon;
    EXPECT_EQ(model->resolvedDescriptors(apps, input), expected);
    EXPECT_EQ(model->artwork(icon, input).pixelColor(0, 0), Qt::red);
    EXPECT_EQ(store.requests.size(), 3) << "two lookups and one image, however often it is loaded or named";

    model->cancel();
    EXPECT_TRUE(model->isResolved(input));
    // The new model repeats the two lookups, 3 + 2 = 5, but finds the image in the repository that
    // both models share.
    model = store.makeModel();
    ASSERT_TRUE(resolves(input));
    EXPECT_EQ(store.requests.size(), 5) << "the image is kept";
}

TEST_F(CatalogModel, AFailureShowsTheCatalogAndIsTriedAgainOnTheNextLoad)
{
    store.software = {store.record(dovan, {{"trackName", "From the store"}})};
    store.fail(Response{500});
    // A failed run resolves too, so that the catalog's own entries can be shown. It is not kept as
    // an answer, though, or the load after recover() would change nothing.
    ASSERT_TRUE(resolves(input));
    EXPECT_EQ(model->resolvedDescriptors(apps, input), apps);

    store.recover();
    ASSERT_TRUE(resolves(input));
    EXPECT_EQ(model->resolvedDescriptors(apps, input)[0].name, "From the store");
}

TEST_F(CatalogModel, WaitsForAllArtworkAndAbortsItWhenCancelled)
{
    store.files["/slow"] = std::nullopt;
    store.software = {store.record(dovan, {{"artworkUrl512", store.url("/slow").toString()}}),
                      store.record(ombrel, {{"artworkUrl512", store.addImage("/quick", Qt::red)}})};
    model->load(input);
    // Two lookups and two images. Once the quick image has arrived, the slow one is the only
    // connection left open, and it alone keeps the model from being resolved.
    ASSERT_TRUE(hasReceived(4));
    ASSERT_TRUE(test::eventually([&] { return store.openConnectionCount() == 1; }));
    EXPECT_FALSE(model->isResolved(input));

    model->cancel();
    EXPECT_TRUE(test::eventually([&] { return store.openConnectionCount() == 0; }));
    EXPECT_FALSE(model->isResolved(input));

    // An answer that is no image settles the artwork as well: the run finishes and the picture is
    // null.
    store.files["/slow"] = Response{200, "not an image"};
    ASSERT_TRUE(resolves(input));
    EXPECT_TRUE(model->artwork(store.url("/slow"), input).isNull());
    EXPECT_FALSE(model->artwork(store.url("/quick"), input).isNull());
}

TEST_F(CatalogModel, ASupersededOrOrphanedRunPublishesNothing)
{
    store.fail(std::nullopt);
    model->load(input);
    ASSERT_TRUE(hasReceived(1));
    store.recover();
    const AppInfoCatalogLookupInput german(apps, AppInfoMetadataMode::appStore("de"));
    // Checked at every change, because a late result of the first run could be replaced before the
    // test looked at the end.
    QObject::connect(model.get(), &AppInfoCatalogModel::changed, [&] { EXPECT_FALSE(model->isResolved(input)); });
    ASSERT_TRUE(resolves(german));

    store.fail(std::nullopt);
    model->load(input);
    // One held lookup, two for the German store and one more that is held.
    ASSERT_TRUE(hasReceived(4));
    // Destroying the model has to end its open request just as cancel() does.
    model.reset();
    EXPECT_TRUE(test::eventually([&] { return store.openConnectionCount() == 0; }));
}

} // namespace
