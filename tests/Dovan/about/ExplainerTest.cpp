/*
 * Runs the onboarding tour and the release notes in a sheet over a small host window. What
 * DovanSettingsNotices shows follows from the stored preferences, so each test writes those first
 * and calls showTour() afterwards. From then on a test presses buttons or keys, lets the event
 * loop settle and looks the sheet up again, since it may have closed in the meantime.
 */
#include "Dovan/about/DovanExplainerSheet.h"
#include "Dovan/about/DovanReleaseNotes.h"
#include "Dovan/about/DovanSettingsNotices.h"
#include "Dovan/engine/settings/PreferencesManager.h"
#include "Dovan/engine/settings/SettingKeys.h"
#include "Quillox/foundation/controls/Button.h"
#include "Quillox/foundation/presentation/Sheet.h"
#include "Quillox/notices/whatsnew/WhatsNewView.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dovan;
using quillox::Sheet;

namespace {

// The preferences live here and not in the notices object, so a test can delete that object and
// build another over the same store, as a new launch would.
struct Explainer : testing::Test {
    Explainer()
    {
        host.resize(680, 520);
        host.show();
    }

    Sheet* sheet() const { return Sheet::attachedTo(&host); }
    // The sheet is asked for first, so with no sheet attached this gives null without searching
    // the window.
    DovanExplainerSheet* explainer() const
    {
        return sheet() ? host.window()->findChild<DovanExplainerSheet*>() : nullptr;
    }

    // The callback notes whether the sheet is still up at the moment Deep Control is requested,
    // which lets a test check the order of the two from the log.
    void showTour()
    {
        notices =
            new DovanSettingsNotices(&host, appState, [this] { log.append(sheet() ? "deep, sheet up" : "deep"); });
        test::settle();
    }

    // With no sheet this is an empty list, so a failure message can join it at any time.
    QStringList texts() const { return sheet() ? test::shownTexts(*sheet()) : QStringList(); }

    // Members are destroyed in reverse order, so the host goes before the app state, and the app
    // state before the store and the center it was built from. Keep them declared in this order.
    platform::PreferenceStore defaults;
    platform::NotificationCenter center;
    AppState appState{defaults, center, false};
    QWidget host;
    DovanSettingsNotices* notices = nullptr;
    QStringList log;
};

TEST_F(Explainer, StepsForwardAndBackWithEscapeMeaningBack)
{
    defaults.set(keys::onboardingState, "pending");
    showTour();
    ASSERT_TRUE(sheet());
    EXPECT_TRUE(texts().contains("Step 1 of 4"));
    EXPECT_FALSE(test::findButton(*sheet(), "Back")->isEnabled());
    // Escape does what Back does, and Back is disabled on the first step, so nothing may happen
    // here.
    QTest::keyClick(explainer(), Qt::Key_Escape);
    test::settle();
    ASSERT_TRUE(sheet()) << "Escape closed the tour";
    EXPECT_EQ(explainer()->currentStep(), 0);

    QStringList titles;
    for (int step = 0; step < 4; ++step) {
        // The step's title is the third text on the sheet, so a text added above it shifts this
        // index. value() gives an empty string when there are fewer texts.
        titles.append(texts().value(2));
        // Four titles need only three presses; the loop ends on the last step, where Done takes
        // over. Escape from there leads back to step 3.
        if (step < 3)
            test::press(*sheet(), "Next");
    }
    EXPECT_EQ(titles, (QStringList{"What Dovan does", "Companion App", "When to use it", "Deep Control (optional)"}));
    EXPECT_TRUE(test::findButton(*sheet(), "Done"));
    EXPECT_TRUE(test::findButton(*sheet(), "Open Deep Control"));
    QTest::keyClick(explainer(), Qt::Key_Escape);
    test::settle();
    EXPECT_TRUE(texts().contains("Step 3 of 4"));
    EXPECT_TRUE(test::findButton(*sheet(), "Open Do Not Disturb"));
}

TEST_F(Explainer, ASettingsCardThatWouldOpenNothingSaysWhy)
{
    const QTemporaryDir folder;
    // Both variables belong to the whole process, so later tests would see the changes. Their
    // values are captured here, before they are overwritten, and the guard puts them back even
    // when an assertion ends the test early.
    const auto restore = qScopeGuard([path = qgetenv("PATH"), desktop = qgetenv("XDG_CURRENT_DESKTOP")] {
        qputenv("PATH", path);
        qputenv("XDG_CURRENT_DESKTOP", desktop);
    });
    // Xfce, with its notification settings program but not its keyboard's.
    QFile program(folder.filePath("xfce4-notifyd-config"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    // The execute permission lets an empty file pass for a program. The test never presses the
    // button that would start it.
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    program.close();
    // With this folder as the whole search path, programs installed on the machine that runs the
    // test cannot change the result.
    qputenv("PATH", folder.path().toUtf8());
    qputenv("XDG_CURRENT_DESKTOP", "XFCE");

    defaults.set(keys::onboardingState, "pending");
    showTour();
    ASSERT_TRUE(sheet());
    for (int step = 0; step < 2; ++step)
        test::press(*sheet(), "Next");
    EXPECT_TRUE(test::findButton(*sheet(), "Open Do Not Disturb")->isEnabled());
    EXPECT_FALSE(test::findButton(*sheet(), "Open Shortcuts")->isEnabled());
    EXPECT_TRUE(texts().contains("This desktop has no keyboard shortcut settings program that Dovan can open."));
    // The reason takes the place of the usual description and is not shown beside it.
    EXPECT_FALSE(texts().contains("Open keyboard shortcuts to use Dovan commands."));
}

TEST_F(Explainer, EachStepTakesTheFocusToItsTitle)
{
    defaults.set(keys::onboardingState, "pending");
    showTour();
    ASSERT_TRUE(sheet());
    const auto focusedName = [this] {
        // Once the step before has been deleted, which it is later.
        test::settle();
        // The window's own focus widget is read instead of the application's, so the answer does
        // not depend on the window being active.
        const QWidget* focused = explainer()->window()->focusWidget();
        return focused ? focused->accessibleName() : QString();
    };
    EXPECT_EQ(focusedName(), "Step 1 of 4: What Dovan does");
    test::press(*sheet(), "Next");
    EXPECT_EQ(focusedName(), "Step 2 of 4: Companion App");
    test::press(*sheet(), "Back");
    EXPECT_EQ(focusedName(), "Step 1 of 4: What Dovan does");
}

TEST_F(Explainer, FinishingOnboardingSwallowsThisReleasesNotesForGood)
{
    defaults.set(keys::onboardingState, "pending");
    showTour();
    for (int step = 0; step < 3; ++step)
        test::press(*sheet(), "Next");
    test::press(*sheet(), "Done");
    test::settle();
    // The running release is recorded as seen when the tour ends, so its notes do not follow
    // straight after.
    EXPECT_FALSE(sheet()) << texts().join('|').toStdString();
    EXPECT_FALSE(isOnboardingPending(defaults));
    EXPECT_EQ(defaults.text("dovan.whatsNew.lastSeenRelease"), "2.3.0 (1)");
    EXPECT_TRUE(log.isEmpty());

    // The help button brings the tour back at any time, and its end changes nothing.
    notices->showExplainer();
    test::settle();
    ASSERT_TRUE(sheet());
    for (int step = 0; step < 3; ++step)
        test::press(*sheet(), "Next");
    test::press(*sheet(), "Open Deep Control");
    test::settle();
    EXPECT_FALSE(sheet());
    EXPECT_EQ(log, QStringList{"deep"}) << "the pane changes once the sheet has gone";
}

TEST_F(Explainer, AfterAnUpdateWhatsNewShowsOnce)
{
    defaults.set(keys::onboardingState, "completed");
    // An older release than the one running, with onboarding already completed, leaves the release
    // notes as the thing to show.
    defaults.set("dovan.whatsNew.lastSeenRelease", "2.2.1 (7)");
    showTour();
    ASSERT_TRUE(sheet());
    ASSERT_TRUE(sheet()->findChild<quillox::WhatsNewView*>()) << texts().join('|').toStdString();
    sheet()->dismiss();
    test::settle();
    EXPECT_EQ(defaults.text("dovan.whatsNew.lastSeenRelease"), "2.3.0 (1)");

    // A second notices object over the same store stands for the next launch, and finds the
    // running release already recorded.
    delete notices;
    showTour();
    EXPECT_FALSE(sheet());
}

} // namespace
