/*
 * Shows the portfolio view against a fake store and reads back what its widgets display while
 * loading, after a failure and once loaded. Showing the view starts a lookup and hiding it aborts
 * one, so each test sets the store's behaviour before calling show and then waits for texts to
 * appear. Opened addresses are recorded instead of reaching a browser. The last case lays out a
 * single row without any store.
 */
#include "ZebAppPortfolio/ZebAppPortfolioView.h"

#include "Quillox/foundation/Views.h"
#include "ZebAppPortfolio/ZebAppPortfolioRowView.h"
#include "tests/support/FakeStore.h"
#include "tests/support/OpenedUrls.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QLabel>
#include <gmock/gmock.h>

using namespace zeb;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Shown texts are compared whole, so this has to change together with the wording in the view.
const QString banner = "Couldn't refresh. Showing your last saved apps.";

struct PortfolioView : testing::Test {
    PortfolioView()
    {
        // The markup in the name shows that store texts are displayed as they are and not rendered
        // as rich text.
        store.software = {QJsonObject{{"trackId", 1},
                                      {"trackName", "<b>Tea</b> & Cake"},
                                      {"formattedPrice", "$1"},
                                      {"artworkUrl512", store.addImage("/icon", Qt::red)}}};
    }

    static bool comesToShow(const QWidget& view, const QString& text)
    {
        return test::eventually([&] { return test::shownTexts(view).contains(text); });
    }

    // The store has to be declared before the configuration, whose initialiser reads its address.
    test::FakeStore store;
    test::OpenedUrls opened;
    ZebAppPortfolioConfiguration configuration{.studioApps = {{"1", "Own name", "Own text"}, {"2", "Current"}},
                                               .currentAppID = "2",
                                               .developerPageURL = QUrl("https://store.example/us"),
                                               .session = {store.url()}};
};

TEST_F(PortfolioView, FallsBackUnderABannerUntilARetrySucceeds)
{
    store.fail(test::LocalHttpServer::Response{503});
    ZebAppPortfolioView view(configuration);
    view.show();
    ASSERT_TRUE(comesToShow(view, banner));
    // Nothing was loaded before, so the row falls back to the name and text from the catalogue.
    EXPECT_THAT(test::shownTexts(view), IsSupersetOf<QString>({"Own name", "Own text", "Discover our other apps"}));

    store.recover();
    test::press(view, "Retry");
    ASSERT_TRUE(comesToShow(view, "<b>Tea</b> & Cake"));
    EXPECT_THAT(test::shownTexts(view), Contains("$1"));
    EXPECT_THAT(test::shownTexts(view), Not(Contains(banner)));
    auto* row = view.findChild<ZebAppPortfolioRowView*>();
    // The icon is fetched separately and may arrive after the texts, so its colour is awaited at a
    // point inside it.
    EXPECT_TRUE(test::eventually([&] { return row->grab().toImage().pixelColor(44, row->height() / 2) == Qt::red; }));

    test::press(view, "Open <b>Tea</b> & Cake on the App Store");
    test::press(view, "View All Our Apps");
    // The record brings no address of its own, so the one opened is built from the app's id.
    EXPECT_EQ(opened.urls, QStringList({"https://store.example/app/id1", "https://store.example/us"}));
    test::press(view, "Done");
    EXPECT_FALSE(view.isVisible());
}

TEST_F(PortfolioView, HidingItAbortsTheLookupAndShowingItLoadsAgain)
{
    // The store takes the request but gives no answer, which keeps the lookup pending until the
    // view is hidden.
    store.fail(std::nullopt);
    QStringList handled;
    ZebAppPortfolioView view(configuration, {}, [&](const auto& item) { handled.append(item.id()); });
    view.show();
    ASSERT_TRUE(test::eventually([&] { return store.requests.size() == 1; }));
    view.hide();
    // The closed connection proves that the request itself was aborted, not just its answer
    // ignored.
    ASSERT_TRUE(test::eventually([&] { return store.openConnectionCount() == 0; }));
    // The placeholder rows stay, because an abort is not treated as a failure that calls for
    // fallback rows.
    EXPECT_EQ(view.findChildren<ZebAppPortfolioRowLoadingView*>().size(), 2);

    store.recover();
    view.show();
    ASSERT_TRUE(comesToShow(view, "$1"));
    test::press(view, "Open <b>Tea</b> & Cake on the App Store");
    EXPECT_EQ(handled, QStringList{"1"});
    // A handler passed to the view takes the place of opening the store page.
    EXPECT_TRUE(opened.urls.isEmpty());
}

TEST_F(PortfolioView, WithNoAppsAndNoDeveloperPageItSaysSoAndAsksNobody)
{
    // Only the current app remains, and since that one is left out there is nothing to look up.
    configuration.studioApps.removeFirst();
    configuration.developerPageURL = QUrl("not an address");
    ZebAppPortfolioView view(configuration, {.showsDoneButton = false, .navigationTitle = "Ours"});
    view.show();
    ASSERT_TRUE(comesToShow(view, "No apps available"));
    EXPECT_EQ(view.windowTitle(), "Ours");
    // Without a usable developer page the button for all apps is missing too, not only Done.
    EXPECT_TRUE(view.findChildren<QAbstractButton*>().isEmpty());
    EXPECT_TRUE(store.requests.isEmpty());
}

TEST(PortfolioRow, PutsTheIconAboveTheTextsForLargeText)
{
    const ZebAppPortfolioItem item({"1", "Notes", "Text"}, std::nullopt,
                                   ZebAppPortfolioPresentation::standard().summaryPolicy);
    for (const bool isLarge : {false, true}) {
        quillox::Theme::shared().setOverride(platform::Appearance{.prefersLargeText = isLarge});
        ZebAppPortfolioRowView row(item, true, true);
        row.resize(400, 200);
        row.show();
        test::settle();
        const auto* icon = row.findChild<quillox::IconView*>();
        const auto labels = row.findChildren<QLabel*>();
        const auto* name = *std::ranges::find(labels, "Notes", &QLabel::text);
        ASSERT_TRUE(icon && name);
        // The icon and the label may have different parents, so both frames are mapped to the row
        // before they are compared.
        const QRect iconFrame(icon->mapTo(&row, QPoint()), icon->size());
        const QRect nameFrame(name->mapTo(&row, QPoint()), name->size());
        // The name is either below the icon or to its right, and the size of the text swaps the
        // two answers.
        EXPECT_EQ(nameFrame.top() > iconFrame.bottom(), isLarge);
        EXPECT_EQ(nameFrame.left() > iconFrame.right(), !isLarge);
    }
    // The theme is shared, so large text would otherwise carry over into later tests.
    quillox::Theme::shared().setOverride({});
}

} // namespace
