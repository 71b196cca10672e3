/*
 * Shows notices as sheets on a host window and follows them across launches, including one in
 * which a real process is killed. A launch is played by destroying the host, reading the
 * preference file again and making a new presentation. What a test finds after a launch has
 * therefore come through the file. Signal handlers look into the store at the moment they run,
 * which pins down whether an action is reported before or after its notice is stored as seen.
 */
#include "Quillox/foundation/presentation/NavigationStack.h"
#include "Quillox/notices/presentation/LaunchNoticesPresentation.h"
#include "Quillox/notices/presentation/NoticeLaunchTasks.h"
#include "Quillox/notices/presentation/WhatsNewPresentation.h"
#include "Quillox/notices/review/AppReviewRequester.h"
#include "Quillox/notices/whatsnew/ReleasesView.h"
#include "tests/Quillox/notices/NoticeFixture.h"
#include "tests/support/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace quillox;
using test::press;

namespace {

// The log gathers what was reported and what was stored at that moment, and evaluations counts how
// often a presentation prepared itself.
struct Notices : test::NoticeFixture {
    /// Ends the former run as a kill would, without a word to its sheet, and opens a new window.
    void relaunch()
    {
        // The window goes before the store is replaced, because the presentation made for it works
        // with trackers over the former store.
        host.reset();
        restart();
        host.emplace();
        host->show();
    }

    void launchWithWhatsNew()
    {
        relaunch();
        watch(new WhatsNewPresentation(&*host, releaseTracker(), {}));
    }

    void launchWithAnnouncement()
    {
        relaunch();
        auto* notices =
            new LaunchNoticesPresentation(&*host, {announcementTracker({"Letter"}), releaseTracker()}, {}, clock);
        // Connected before watch(), which lets events run and so may already bring up the sheet.
        QObject::connect(notices, &LaunchNoticesPresentation::announcementActionChosen,
                         [this](const AppAnnouncement&, const AppAnnouncementAction& action) {
                             // A tracker without a catalog is enough to read the shared store. The
                             // suffix shows that the dismissal was stored before the signal was
                             // sent.
                             const bool isStored = !announcementTracker({}).dismissedAnnouncementIDs().isEmpty();
                             log.append(action.id + (isStored ? " once stored" : ""));
                         });
        watch(notices);
    }

    void watch(NoticePresentation* watched)
    {
        presentation = watched;
        QObject::connect(presentation, &NoticePresentation::prepareForPresentation, [this] { ++evaluations; });
        // A new tracker tells whether the release is still pending while the action is reported.
        // "too late" would mean that it had been dismissed first.
        QObject::connect(presentation, &NoticePresentation::releaseActionPerformed,
                         [this] { log.append(releaseTracker().pendingRelease() ? "while pending" : "too late"); });
        test::settle();
    }

    Sheet* sheet() const { return Sheet::attachedTo(&*host); }
    // The first text shown on a sheet is its title. Without a sheet the result is empty, so a
    // comparison fails instead of reading through null.
    QString sheetTitle() const { return sheet() ? test::shownTexts(*sheet()).value(0) : QString(); }

    std::optional<QWidget> host;
    NoticePresentation* presentation = nullptr;
    int evaluations = 0;
    QStringList log;
};

TEST_F(Notices, WhatsNewReturnsAfterAKillAndIsSeenOnceItsSheetHasGoneByAnyRoute)
{
    // The ways for a sheet to go: its button, Escape, replacement by another sheet, and the
    // closing of its window.
    const std::function<void()> routes[] = {[&] { press(*sheet(), "Close"); },
                                            [&] { QTest::keyClick(sheet(), Qt::Key_Escape); },
                                            [&] { appReplacingSheet(&*host, new QWidget); }, [&] { host->close(); }};
    for (const auto& route : routes) {
        // The build grows from 45 to 450, then 4500 and so on. Each route thus starts with notes
        // not yet seen, although the former route has just marked its own.
        version.buildNumber += '0';
        launchWithWhatsNew();
        press(*sheet(), "Next");
        // The sheet was open and is now gone with its window, which must not count as seen.
        launchWithWhatsNew();
        ASSERT_EQ(sheetTitle(), "What’s New");

        route();
        test::settle();
        launchWithWhatsNew();
        EXPECT_FALSE(sheet());
    }
    // Four routes press "Next" once each, and the first also presses "Close", which makes five
    // actions. The other routes report none.
    EXPECT_EQ(log, QStringList(5, "while pending"));
}

/// Names the preference file of a run that the test below starts, and kills.
constexpr auto killedRunVariable = "QUILLOX_TEST_KILLED_RUN";

TEST(KilledRun, ShowsWhatsNewUntilItIsKilled)
{
    const auto path = qEnvironmentVariable(killedRunVariable);
    // In an ordinary run the variable is not set and the test skips itself.
    if (path.isEmpty())
        GTEST_SKIP() << "Only the test that kills it runs it";
    platform::PreferenceStore store(path);
    QWidget host;
    host.show();
    // Version and key prefix match those of the fixture, so that the parent process finds what is
    // stored here under its own keys.
    const AppReleaseTracker tracker{
        AppReleaseCatalog({{"2.3.0", test::NoticeFixture::notes(2)}}), {"2.3.0", "45"}, {"new"}, store};
    new WhatsNewPresentation(&host, tracker, {});
    ASSERT_TRUE(test::eventually([&] { return Sheet::attachedTo(&host) && Sheet::attachedTo(&host)->isVisible(); }));
    std::puts("The sheet is shown.");
    // Output to a pipe is buffered, and a killed process never writes out its buffer. Without the
    // flush the parent would wait in vain.
    std::fflush(stdout);
    (void)test::eventually([] { return false; }, std::chrono::minutes(1));
}

TEST_F(Notices, AKillWithTheSheetOpenBringsItBackAtTheNextLaunch)
{
    QProcess run;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(killedRunVariable, folder.filePath("preferences.json"));
    run.setProcessEnvironment(environment);
    // Starts this same test program again, limited to the test above. The environment variable
    // keeps that test from skipping itself.
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=KilledRun.*"});
    QByteArray output;
    // The output is collected across reads, because the sentence may arrive in pieces.
    ASSERT_TRUE(test::eventually([&] { return (output += run.readAllStandardOutput()).contains("is shown"); }));
    run.kill();
    ASSERT_TRUE(run.waitForFinished());
    // Makes sure that the kill ended the run. A run that had skipped or finished would exit
    // normally and prove nothing.
    EXPECT_EQ(run.exitStatus(), QProcess::CrashExit);

    // This also reads the preference file again, which the other process has written since the
    // store here was opened.
    launchWithWhatsNew();
    ASSERT_EQ(sheetTitle(), "What’s New");
    press(*sheet(), "Close");
    test::settle();
    launchWithWhatsNew();
    EXPECT_FALSE(sheet());
}

TEST_F(Notices, ANewRevisionEvaluatesAgainOnlyWhileNothingIsShown)
{
    launchWithWhatsNew();
    // The sheet is open, so this revision is noted without an evaluation.
    presentation->setEvaluationRevision(1);
    press(*sheet(), "Close");
    releaseTracker().resetTracking();
    // Tracking was reset and nothing is shown, but revision 1 is no longer new, so the count stays
    // at the one evaluation of the launch.
    presentation->setEvaluationRevision(1);
    EXPECT_EQ(evaluations, 1);

    presentation->setEvaluationRevision(2);
    EXPECT_EQ(sheetTitle(), "What’s New");
}

TEST_F(Notices, AnAnnouncementLeavesOnlyByItsButtonsAndLeadsOnToTheReleaseNotes)
{
    launchWithAnnouncement();
    // Neither Escape nor "Stay" may dismiss the announcement. The next launch proves it by showing
    // it again.
    QTest::keyClick(sheet(), Qt::Key_Escape);
    press(*sheet(), "Stay");
    launchWithAnnouncement();
    ASSERT_EQ(sheetTitle(), "Letter");

    press(*sheet(), "Go on");
    ASSERT_TRUE(test::eventually([&] { return sheetTitle() == "What’s New"; }));
    press(*sheet(), "Close");
    // "stay" stores nothing. "go" is reported after its dismissal is stored, while the action of
    // the release notes is reported before theirs.
    EXPECT_EQ(log, (QStringList{"stay", "go once stored", "while pending"}));

    launchWithAnnouncement();
    EXPECT_FALSE(sheet());
}

TEST_F(Notices, AfterADismissedAnnouncementTheReleaseNotesWaitForTheNextLaunch)
{
    launchWithAnnouncement();
    press(*sheet(), "Leave");
    // Showing the same window again is not a new launch, so the release notes must not appear yet.
    host->hide();
    host->show();
    test::settle();
    EXPECT_FALSE(sheet());

    launchWithAnnouncement();
    EXPECT_EQ(sheetTitle(), "What’s New");
}

TEST_F(Notices, LaunchTasksMakeThemPendingAheadOfAnyWindow)
{
    // The tasks run without a host window. All that they leave behind is the pending key of each
    // tracker, which a later presentation can pick up.
    PrepareAppAnnouncementsLaunchTask("letters", "Letters", announcementTracker({"a"}), clock).run();
    PrepareWhatsNewLaunchTask("notes", "Notes", releaseTracker()).run();
    EXPECT_EQ(store->storedKeys(), (QStringList{"new.pendingRelease", "notices.pendingAnnouncementID"}));
}

TEST_F(Notices, TheReleasesListPushesAFreshPagerAndDonePopsIt)
{
    auto* list = new ReleasesView(AppReleaseCatalog({{"2.0 (7)", notes(2)}, {"1.0", notes(1)}}), {});
    QObject::connect(list, &ReleasesView::releaseOpened, [&](const AppRelease& release) { log += release.releaseKey; });
    QObject::connect(list, &ReleasesView::releaseActionPerformed, [&] { log += "action"; });
    NavigationStack stack(list);
    stack.resize(560, 480);
    stack.show();
    // An entry with a build is labelled by that build, and one without by its release key. The
    // count takes the singular for a single note.
    EXPECT_TRUE(test::shownTexts(stack).contains("Build 7 · 2 notes"));
    EXPECT_TRUE(test::shownTexts(stack).contains("Release 1.0 · 1 note"));

    // "Back" leaves the pager at its second note. "Next" can be pressed again after reopening, so
    // the pager starts afresh and does not resume.
    for (const auto* button :
         {"Show the notes of release 2.0 (7)", "Next", "Back", "Show the notes of release 2.0 (7)", "Next", "Done"})
        press(stack, button);
    // Opening logs the key, and "Next" and "Done" log an action each, but "Back" logs nothing.
    EXPECT_EQ(log.join(' '), "2.0 (7) action 2.0 (7) action action");
    EXPECT_EQ(stack.topPage(), list);
    EXPECT_EQ(stack.size(), QSize(560, 480));
}

TEST_F(Notices, TheNotesOfAVersionAreWalkedByTabFromTheirWayForwardToClose)
{
    NavigationStack stack(new ReleasesView(AppReleaseCatalog({{"2.0 (7)", notes(2)}}), {}));
    stack.show();
    stack.activateWindow();
    ASSERT_TRUE(test::eventually([&] { return stack.isActiveWindow(); }));
    press(stack, "Show the notes of release 2.0 (7)");
    // Reads the accessible name, which is what a screen reader is given for the control in focus.
    const auto focusName = [] {
        return QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
    };
    QStringList reached{focusName()};
    for (int press = 0; press < 3; ++press) {
        // The key goes to whichever widget has the focus now, as each Tab moves it on. Three of
        // them close the circle and return to "Next".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(focusName());
    }
    EXPECT_EQ(reached, (QStringList{"Next", "Back", "Close", "Next"}));
}

TEST_F(Notices, AReviewIsRequestedOnlyFromTheActiveUncoveredWindow)
{
    relaunch();
    // A new window is not active at once, and only an active one qualifies.
    ASSERT_TRUE(test::eventually([&] { return AppReviewRequester::canRequestReview(&*host); }));
    EXPECT_FALSE(AppReviewRequester::requestReview(&*host, {}));

    auto* covering = appReplacingSheet(&*host, new QWidget);
    EXPECT_FALSE(AppReviewRequester::canRequestReview(&*host));
    // The sheet has to go first, so that the last check can fail only because another window is
    // active.
    covering->dismiss();

    QWidget other;
    other.show();
    ASSERT_TRUE(test::eventually([&] { return other.isActiveWindow(); }));
    EXPECT_FALSE(AppReviewRequester::canRequestReview(&*host));
}

} // namespace
