/*
 * Tests the about pane, its support mails, release notes and info windows through real widgets.
 * Most tests press a control as a user would, then compare the windows, the opened addresses and
 * the recorded signals with exact expectations. The info windows and the arcade window are reached
 * through functions and not owned by the pane, so tests that open them must also close them.
 * Signals are compared as whole lists, which makes an extra or repeated one fail as surely as a
 * missing one.
 */
#include "Dovan/about/AboutLinks.h"
#include "Dovan/about/AboutPaneView.h"
#include "Dovan/about/DovanReleaseNotes.h"
#include "Dovan/about/InfoWindow.h"
#include "Dovan/arcade/library/DovanArcadeWindowManager.h"
#include "Platform/resources/BuildInfo.h"
#include "Quillox/catalog/apps/BrenvaleAppListView.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/design/AppFontRegistrar.h"
#include "Quillox/foundation/presentation/NavigationStack.h"
#include "Quillox/notices/whatsnew/WhatsNewView.h"
#include "tests/support/OpenedUrls.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace dovan;
using quillox::AppInfoInteraction;
using quillox::BrenvaleAppID;
using Kind = quillox::AppInfoInteraction::Kind;

namespace {

// Known action IDs are reported with underscores for hyphens, and others only as "other". The ID
// "follow_us" lands there too: an ID has to match in its hyphenated form, not in the form it is
// reported in.
TEST(AboutInteraction, NamesWhatWasDoneAndToWhat)
{
    const std::tuple<AppInfoInteraction, QString, QString> table[] = {
        {{Kind::activeMetadata, BrenvaleAppID::dovan}, "active_metadata", "dovan"},
        {{Kind::openApp, BrenvaleAppID::kestrane}, "open_app", "kestrane"},
        {{Kind::openReview, BrenvaleAppID::dovan}, "open_review", "dovan"},
        {{Kind::openWebsite, BrenvaleAppID::nuvelle}, "open_website", "nuvelle"},
        {{Kind::openDeveloperPage}, "open_developer_page", "developer"},
        {{Kind::activeAction, BrenvaleAppID::dovan, "follow-us"}, "active_action_follow_us", "dovan"},
        {{Kind::activeAction, BrenvaleAppID::dovan, "credits"}, "active_action_credits", "dovan"},
        {{Kind::activeAction, BrenvaleAppID::dovan, "follow_us"}, "active_action_other", "dovan"},
        {{Kind::activeAction, BrenvaleAppID::dovan, "arcade"}, "active_action_other", "dovan"},
    };
    for (const auto& [interaction, action, target] : table) {
        const auto parameters = aboutInteractionParameters(interaction);
        EXPECT_EQ(parameters, (QMap<QString, QString>{{"action", action}, {"target", target}})) << action.toStdString();
    }
}

TEST(SupportMail, DescribesTheInstallationAsItRuns)
{
    // Collects the labelled lines into a map, so the checks depend neither on their order nor on
    // how many there are.
    const auto lines = [](const platform::BuildInfo& info) {
        QMap<QString, QString> context;
        for (const auto& [label, value] : AboutLinks::supportContext(info))
            context[label] = value;
        return context;
    };
    const auto full = lines(platform::BuildInfo::shared());
    EXPECT_EQ(full.value("App Version"), "2.3.0 (1)");
    EXPECT_TRUE(full.value("Platform").startsWith("Linux")) << full.value("Platform").toStdString();
    EXPECT_NE(full.value("OS Version"), "");
    EXPECT_EQ(full.value("Bundle ID"), "com.pellworth.Dovan");

    // An empty build info shows the fallbacks: zeros for version and build, and a word in place of
    // the bundle ID.
    const auto bare = lines(platform::BuildInfo({}));
    EXPECT_EQ(bare.value("App Version"), "0.0.0 (0)");
    EXPECT_EQ(bare.value("Bundle ID"), "Unavailable");

    // The default locale belongs to the whole process, so it is set back to C right after the
    // check. EXPECT lets the test run on after a failure, so the reset happens either way.
    QLocale::setDefault(QLocale("fi_FI"));
    EXPECT_EQ(lines(platform::BuildInfo({})).value("Locale"), "fi_FI");
    QLocale::setDefault(QLocale::c());

    const QUrl idea = AboutLinks::ideaMailURL(platform::BuildInfo({{"supportEmail", "ideas@dovan.example"}}));
    EXPECT_EQ(QUrlQuery(idea).queryItemValue("subject", QUrl::FullyDecoded), "My Idea for Dovan");
    EXPECT_EQ(QUrlQuery(idea).queryItemValue("body", QUrl::FullyDecoded),
              "Hello Dovan Team,\n\nI have this idea for Dovan:\n");
    // Without a support address there is no mail to write, so the URL is empty rather than a
    // mailto without a recipient.
    EXPECT_TRUE(AboutLinks::ideaMailURL(platform::BuildInfo({})).isEmpty());
}

// Shows a pane for each test with recorders around it. The recorders are declared before the pane,
// so they exist before it is built and are destroyed after it.
struct AboutPane : testing::Test {
    AboutPane() { pane.show(); }

    ~AboutPane() override
    {
        // A window left open here would still be found by the next test, which could then pass or
        // fail because of this one. This runs before the members are destroyed, so the pane and
        // the recorders still exist while the windows close.
        for (QWidget* window :
             {releasesInfoWindow().window(), roadmapInfoWindow().window(), followUsInfoWindow().window(),
              creditsInfoWindow().window(), DovanArcadeWindowManager::arcadeWindow()}) {
            if (window)
                window->close();
        }
        test::settle();
    }

    // Presses the button of one action, found by its object name. The ASSERT leaves only this
    // helper: the calling test goes on after a missing button and has to check the outcome itself.
    void pressAction(const QString& id)
    {
        auto* button = pane.findChild<QAbstractButton*>("quillox.about." + id);
        ASSERT_TRUE(button) << id.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        test::settle();
    }

    test::RecordedSignals signalsSent;
    test::OpenedUrls opened;
    AboutPaneView pane;
};

TEST_F(AboutPane, ShowsDovanInItsHeaderAndOnlyTheOtherAppsInItsList)
{
    const QStringList texts = test::shownTexts(pane);
    EXPECT_TRUE(texts.contains(QString("Version %1 (%2)").arg("2.3.0", "1"))) << texts.join('|').toStdString();
    const auto* list = pane.findChild<quillox::BrenvaleAppListView*>();
    ASSERT_TRUE(list);
    // The list may fill in after the pane is shown, so the test waits for another app first.
    // Without that, the check that Dovan is absent could pass on a list that is still empty.
    ASSERT_TRUE(test::eventually([&] { return test::shownTexts(*list).contains("Tremlow"); }));
    EXPECT_FALSE(test::shownTexts(*list).contains("Dovan")) << test::shownTexts(*list).join('|').toStdString();
    EXPECT_TRUE(pane.findChild<QWidget*>("DovanMacAboutFanPortal"));
    EXPECT_TRUE(pane.findChild<QWidget*>("DovanRoadmapSettingsView"));
    EXPECT_FALSE(pane.findChild<QWidget*>("quilloxBottomDoneButton"));
}

TEST_F(AboutPane, EachActionOpensItsOneWindowAndSaysSo)
{
    const std::tuple<QString, SingleWindow*, QString> actions[] = {
        {"versions", &releasesInfoWindow(), "Versions"},
        {"roadmap", &roadmapInfoWindow(), "Dovan Roadmap"},
        {"follow-us", &followUsInfoWindow(), "Follow Us"},
        {"credits", &creditsInfoWindow(), "Dovan Credits"},
    };
    for (const auto& [id, kind, title] : actions) {
        pressAction(id);
        // A QPointer turns null when its widget is deleted, which lets the test tell a window that
        // was destroyed from one that was only hidden.
        QPointer<QWidget> window = kind->window();
        ASSERT_TRUE(window) << id.toStdString();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), title);
        // The second press has to find the first window again and not build another.
        pressAction(id);
        EXPECT_EQ(kind->window(), window) << "a second " << id.toStdString();

        window->close();
        test::settle();
        EXPECT_FALSE(window) << id.toStdString() << " outlives its closing";
        EXPECT_FALSE(kind->window());
    }
    // Two lines for each action, since the second press is signalled too although it opens no new
    // window: four actions pressed twice make eight.
    EXPECT_EQ(signalsSent,
              (QStringList{
                  "about_interaction action=active_action_versions target=dovan",
                  "about_interaction action=active_action_versions target=dovan",
                  "about_interaction action=active_action_roadmap target=dovan",
                  "about_interaction action=active_action_roadmap target=dovan",
                  "about_interaction action=active_action_follow_us target=dovan",
                  "about_interaction action=active_action_follow_us target=dovan",
                  "about_interaction action=active_action_credits target=dovan",
                  "about_interaction action=active_action_credits target=dovan",
              }));
}

TEST_F(AboutPane, LinksOpenOutsideDovan)
{
    // The order of these presses fixes the positions in opened.urls below: the mail first, then
    // the store page, then the privacy page.
    pressAction("support");
    pressAction("rate");
    test::press(pane, "Privacy");
    // Fatal on a mismatch, because the lines below index the list.
    ASSERT_EQ(opened.urls.size(), 3);
    const QUrl mail(opened.urls[0]);
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "support@dovan.example");
    // Compared in encoded form, since a mail program has to receive spaces as %20 and the comma as
    // %2C. The decoded body is checked separately below.
    EXPECT_TRUE(opened.urls[0].contains("subject=Dovan%20Support&body=Hi%20Dovan%20Support%2C"))
        << opened.urls[0].toStdString();
    EXPECT_TRUE(QUrlQuery(mail).queryItemValue("body", QUrl::FullyDecoded).contains("\nPlatform: Linux"));
    EXPECT_TRUE(opened.urls[1].startsWith("https://store.example/")) << opened.urls[1].toStdString();
    EXPECT_EQ(opened.urls[2], "https://brenvale.example/privacy");
    // Three links but two signals: the privacy link sends none, and rating is reported as
    // open_review and not as an active action.
    EXPECT_EQ(signalsSent,
              (QStringList{"about_interaction action=active_action_support target=dovan",
                           "about_interaction action=open_review target=dovan"}));
}

TEST_F(AboutPane, TheArcadeButtonSaysOnlyThatSomethingElseWasUsed)
{
    test::press(pane, "Dovan Arcade");
    EXPECT_EQ(signalsSent, QStringList{"about_interaction action=active_action_other target=dovan"});
    // Fatal when there is no window, because the next line dereferences it.
    ASSERT_TRUE(DovanArcadeWindowManager::arcadeWindow());
    EXPECT_TRUE(DovanArcadeWindowManager::arcadeWindow()->isVisible());
}

// Holds the release catalog against fixed versions and item counts, then checks the media files
// behind the items. A new release means extending both lists.
TEST(ReleaseNotes, ListEveryVersionWithMediaThatShips)
{
    const auto groups = dovanReleaseCatalog().versionGroups();
    QStringList versions;
    QList<int> counts;
    for (const auto& group : groups) {
        versions.append(group.version);
        // Only the first release of a group is counted. The two lists run in parallel, so 2.3.0
        // has 2 items and 2.2.1 has 6.
        counts.append(group.releases.value(0).itemCount());
    }
    EXPECT_EQ(versions, (QStringList{"2.3.0", "2.2.1", "2.2.0", "2.1.0"}));
    EXPECT_EQ(counts, (QList<int>{2, 6, 5, 4}));
    EXPECT_EQ(dovanReleaseCatalog().release(quillox::AppVersion{"2.3.0", "1"})->itemCount(), 2);

    const QDir media(dovanLaunchNoticeEnvironment().mediaBundle);
    for (const auto& items : releaseNoteEntries()) {
        for (const auto& item : items) {
            const bool isVideo = item.media->kind == quillox::AppReleaseItem::Media::Kind::video;
            // A video must exist as webm, while other media may have any extension. Exactly one
            // match is wanted: none means the file does not ship, and two would leave the choice
            // open.
            const QStringList files = media.entryList({item.media->name + (isVideo ? ".webm" : ".*")});
            EXPECT_EQ(files.size(), 1) << item.media->name.toStdString();
            // Each file has to stay below 400 * 1024 = 409600 bytes; one of exactly that size
            // fails.
            for (const QString& file : files)
                EXPECT_LT(QFileInfo(media.filePath(file)).size(), 400 * 1024) << file.toStdString();
        }
    }
}

TEST(ReleaseNotes, OpeningAReleaseAndPagingThroughItAreSignalled)
{
    // Declared before the view, so that it is recording by the time the view can send anything.
    test::RecordedSignals signalsSent;
    DovanReleasesView view;
    view.resize(560, 480);
    view.show();
    test::press(view, "Show the notes of release 2.2.1");
    auto* pager = view.findChild<quillox::WhatsNewView*>();
    ASSERT_TRUE(pager);
    test::press(*pager, "Next");
    // Paging is signalled with the same release and surface as the opening, so both can be traced
    // to the version list.
    EXPECT_EQ(signalsSent,
              (QStringList{"release_notes_opened release=2.2.1 surface=versions",
                           "release_notes_action action=next release=2.2.1 surface=versions"}));
}

TEST(InfoWindows, FollowTheChosenFont)
{
    auto& preferences = platform::PreferenceStore::standard();
    quillox::Typography::shared().follow(preferences, "test.typography");
    // Chosen before the windows are presented, so what is tested is that new windows take up the
    // font, not that open ones change it.
    preferences.set("test.typography", quillox::rawValue(quillox::AppTypographyFont::lexend));
    presentReleasesWindow();
    presentFollowUsWindow();
    presentRoadmapWindow();
    presentCreditsWindow();
    test::settle();
    for (QWidget* window : {releasesInfoWindow().window(), followUsInfoWindow().window(), roadmapInfoWindow().window(),
                            creditsInfoWindow().window()}) {
        ASSERT_TRUE(window);
        const auto texts = window->findChildren<quillox::Text*>();
        // Without any text the loop below would check nothing and the window would pass.
        ASSERT_FALSE(texts.isEmpty());
        for (const auto* text : texts)
            EXPECT_EQ(text->font().families().value(0),
                      quillox::AppFontRegistrar::familyName(quillox::AppTypographyFont::lexend))
                << text->text().toStdString();
        window->close();
    }
    // Removed so that the font choice does not stay behind in the preference store for other
    // tests.
    preferences.remove("test.typography");
    test::settle();
}

} // namespace
