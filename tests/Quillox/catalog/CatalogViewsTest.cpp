/*
 * Shows the catalog's widgets with a common configuration and works them as a user would, by
 * pressing buttons found by their names. Reported interactions go to one list, and handlers' notes
 * and opened addresses to another, so the tests can tell what happened and in which order. Lists
 * that are given a model also go through loading against the local store, and layout is checked by
 * comparing the frames of buttons.
 */
#include "Quillox/catalog/apps/AppInfoArtworkView.h"
#include "Quillox/catalog/apps/AppInfoCard.h"
#include "Quillox/catalog/apps/BrenvaleAppListView.h"
#include "Quillox/catalog/developer/DeveloperProfileView.h"
#include "Quillox/catalog/headers/AppMacAboutHeader.h"
#include "tests/Quillox/catalog/CatalogStore.h"
#include "tests/support/OpenedUrls.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <gmock/gmock.h>

using namespace quillox;
using enum BrenvaleAppID;
using Kind = AppInfoInteraction::Kind;
using testing::Contains;

namespace {

// Maps to the view's own coordinates, so that widgets with different parents can be compared.
QRect frameIn(const QWidget& view, const QWidget* child)
{
    return {child->mapTo(&view, QPoint()), child->size()};
}

struct CatalogViews : testing::Test {
    // The theme is shared by the whole process, so an override left in place would reach the tests
    // that follow.
    ~CatalogViews() override { Theme::shared().setOverride({}); }

    /// A handler that notes its name, and how many interactions had been reported by then.
    std::function<void()> noting(const QString& name)
    {
        // The count is read when the handler runs, not when it is made. "version1" thus says that
        // the interaction had been reported before the handler was called; "version0" would mean
        // the reverse.
        return [this, name] { opened.urls.append(name + QString::number(interactions.size())); };
    }

    static bool comesToShowCards(const QWidget& list)
    {
        return test::eventually([&] { return !test::shownTexts(list).isEmpty(); });
    }

    test::CatalogStore store;
    test::OpenedUrls opened;
    QList<AppInfoInteraction> interactions;
    const BrenvaleAppDescriptor host = BrenvaleAppCatalog::descriptor(dovan);
    // Its handlers capture the fixture, and views may hold copies of them. The tests keep their
    // views as local variables, which are gone before the fixture is.
    AppInfoConfiguration configuration{
        .activeAppID = dovan,
        .visibleAppIDs = {ombrel, dovan},
        .version = {"2.3.0", "45"},
        .activeActions = {{"credits", "Credits & Thanks", {}, noting("credits")}},
        .onInteraction = [this](const auto& interaction) { interactions.append(interaction); },
        .onActiveMetadataActivation = noting("version"),
        .developerPageURL = QUrl("https://store.example/us"),
        .metadataMode = AppInfoMetadataMode::appStore("us"),
    };
};

TEST_F(CatalogViews, EveryButtonOfTheListReportsAndThenActs)
{
    BrenvaleAppListView list(configuration, AppInfoListStyle::cards);
    list.show();
    for (const char* name : {"Version 2.3.0 (45)", "Rate", "Website", "Credits & Thanks", "Ombrel", "View All Apps"})
        test::press(list, name);
    const QList<AppInfoInteraction> expected{{Kind::activeMetadata, dovan}, {Kind::openReview, dovan},
                                             {Kind::openWebsite, dovan},    {Kind::activeAction, dovan, "credits"},
                                             {Kind::openApp, ombrel},       {Kind::openDeveloperPage}};
    EXPECT_EQ(interactions, expected);
    // Handlers and opened links share this list, so it shows their order too. The action was the
    // fourth press, hence "credits4".
    EXPECT_EQ(opened.urls,
              QStringList({"version1", host.reviewURL.toString(), host.productURL.toString(), "credits4",
                           BrenvaleAppCatalog::descriptor(ombrel).appStoreURL.toString(), "https://store.example/us"}));

    opened.urls.clear();
    // Once set, this handler is called in place of opening the app's store page.
    configuration.onOpenApp = [this](const auto& app) { opened.urls.append(app.name); };
    list.setConfiguration(configuration);
    test::settle();
    test::press(list, "Dovan");
    EXPECT_EQ(opened.urls, QStringList{"Dovan"});
}

TEST_F(CatalogViews, TheSpinnerStandsAloneUntilTheStoreHasAnswered)
{
    store.files["/bad"] = test::LocalHttpServer::Response{200, "not an image"};
    store.software = {
        store.record(dovan, {{"trackName", "<i>A</i> & B"}, {"artworkUrl512", store.addImage("/icon", Qt::red)}}),
        store.record(ombrel, {{"artworkUrl512", store.url("/bad").toString()}})};
    // The lookup is left without an answer, which holds the list in its loading state.
    store.fail(std::nullopt);
    BrenvaleAppListView list(configuration, AppInfoListStyle::cards, store.makeModel());
    list.show();
    ASSERT_TRUE(test::eventually([&] { return store.requests.size() == 1; }));
    EXPECT_TRUE(list.findChild<AppInfoLoadingIndicator*>()->isVisible());
    EXPECT_TRUE(test::shownTexts(list).isEmpty());
    // Hiding the list gives up its load, as the closed connection shows, and showing it again
    // starts another.
    list.hide();
    ASSERT_TRUE(test::eventually([&] { return store.openConnectionCount() == 0; }));

    store.recover();
    list.show();
    ASSERT_TRUE(comesToShowCards(list));
    // The store's name is kept character for character, including what looks like markup.
    EXPECT_THAT(test::shownTexts(list), Contains("<i>A</i> & B"));
    const auto icons = list.findChildren<AppInfoArtworkView*>();
    // The active app's card comes first although the configuration names it second. The other
    // app's download is no image, so its card falls back to the picture that ships with the
    // program.
    EXPECT_EQ(icons.at(0)->icon().image({4, 4}).pixelColor(1, 1), Qt::red);
    EXPECT_EQ(icons.at(1)->icon(), Icon::file(QuilloxResources::imagePath("QuilloxOmbrel")));

    // Another country makes another input, so the old cards must go at once, before any event is
    // processed.
    configuration.metadataMode = AppInfoMetadataMode::appStore("de");
    list.setConfiguration(configuration);
    EXPECT_TRUE(test::shownTexts(list).isEmpty());
    ASSERT_TRUE(comesToShowCards(list));
}

TEST_F(CatalogViews, ACardMirrorsForRightToLeftAndStacksForLargeText)
{
    AppInfoCard card(host, {}, configuration, AppInfoListStyle::cards);
    card.setLayoutDirection(Qt::RightToLeft);
    card.resize(600, 400);
    card.show();
    const auto frame = [&](const char* name) { return frameIn(card, test::findButton(card, name)); };
    // Mirrored, the row runs from right to left: the app's name, then rating, then the website.
    EXPECT_GT(frame("Dovan").left(), frame("Rate").right());
    EXPECT_GT(frame("Rate").left(), frame("Website").right());

    Theme::shared().setOverride(platform::Appearance{.prefersLargeText = true});
    test::settle();
    // Stacked, the buttons share the right edge, which is the leading one in this direction, and
    // the website moves below rating.
    EXPECT_EQ(frame("Dovan").right(), frame("Rate").right());
    EXPECT_GT(frame("Website").top(), frame("Rate").bottom());
}

TEST_F(CatalogViews, TheAboutHeaderPutsRatingFirstInAGridOfThree)
{
    configuration.activeActions.append({{"second", "Second"}, {"third", "Third"}});
    AppMacAboutHeader header(configuration,
                             {noting("review"), [](const QString& id) { return "about." + id; }, "about.version"},
                             new QWidget);
    header.show();
    const auto frame = [&](const char* id) { return frameIn(header, header.findChild<QWidget*>(id)); };
    // Rating and the first two actions fill the top row of three, so the third action wraps to the
    // place below rating.
    EXPECT_EQ(frame("about.rate").top(), frame("about.second").top());
    EXPECT_EQ(frame("about.rate").left(), frame("about.third").left());
    EXPECT_LT(frame("about.version").bottom(), frame("about.rate").top());
    EXPECT_FALSE(test::findButton(header, "Website"));

    test::press(header, "Rate");
    EXPECT_EQ(interactions, QList<AppInfoInteraction>({{Kind::openReview, dovan}}));
    // The header's own review handler stands in for opening the review page, and it too runs after
    // the report.
    EXPECT_EQ(opened.urls, QStringList{"review1"});
}

TEST_F(CatalogViews, AScreenReaderCanFollowBothLinksOfTheProfile)
{
    DeveloperProfileView profile({.roleDescription = "Founder", .website = QUrl("https://other.example")});
    profile.show();
    // The first link is named after one site, yet both are expected to open the website given
    // above, hence two equal addresses at the end.
    for (const char* name : {"brenvale.example", "Open the developer's website"}) {
        auto* link = QAccessible::queryAccessibleInterface(test::findButton(profile, name));
        ASSERT_TRUE(link);
        EXPECT_EQ(link->role(), QAccessible::Link);
        // Pressed through the accessibility interface, as a screen reader does it, and not with a
        // mouse click.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_TRUE(test::eventually([&] { return opened.urls == QStringList(2, "https://other.example"); }));
}

TEST_F(CatalogViews, EveryNamedPictureShips)
{
    QStringList names{"QuilloxOrrin", "QuilloxPimsy", "QuilloxTobble"};
    for (const auto& app : BrenvaleAppCatalog::apps())
        names.append(app.iconResourceName);
    for (const auto& network : DeveloperSocialCatalog::networks())
        names.append(network.iconResourceName);
    // An empty path means that there is no such picture, so a wrong resource name in either
    // catalog is reported here by name.
    for (const auto& name : names)
        EXPECT_FALSE(QuilloxResources::imagePath(name).isEmpty()) << name.toStdString();
}

} // namespace
