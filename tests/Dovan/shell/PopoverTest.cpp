#include "Dovan/shell/popover/DovanCustomDurationEditor.h"
#include "Dovan/shell/popover/DovanMenuBarPopoverController.h"
#include "Dovan/views/SleepPreferenceHintView.h"
#include "Quillox/catalog/model/BrenvaleAppCatalog.h"
#include "tests/Dovan/shell/TestShell.h"
#include "tests/support/OpenedUrls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace dovan;

namespace {

/// The visible widget that a screen reader calls by that name, or that shows that text.
template<typename Widget = QAbstractButton>
Widget* shown(const QString& name = {})
{
    for (auto* widget : QApplication::allWidgets()) {
        auto* found = dynamic_cast<Widget*>(widget);
        if (found && widget->isVisible()
            && (name.isEmpty() || widget->accessibleName() == name || widget->property("text") == name))
            return found;
    }
    return nullptr;
}

struct Popover : testing::Test, test::TestShell {
    Popover() { popover.toggle({100, 0, 24, 24}); }

    void press(const QString& name)
    {
        ASSERT_TRUE(test::eventually([&] { return shown(name); })) << name.toStdString();
        shown(name)->click();
        test::settle();
    }

    void chooseDuration(const QString& name)
    {
        press("Choose duration");
        auto* menu = shown<DurationMenu>();
        ASSERT_TRUE(menu);
        // It opens named, at the duration chosen now.
        EXPECT_EQ(menu->accessibleName(), "Duration");
        EXPECT_TRUE(menu->activeAction() && menu->activeAction()->isChecked());
        const auto actions = menu->actions();
        menu->setActiveAction(*std::ranges::find(actions, name, &QAction::text));
        QTest::keyClick(menu, Qt::Key_Return);
        test::settle();
    }

    DovanMenuBarPopoverController popover{engine, executor};
};

TEST_F(Popover, TheRoundControlStartsTheChosenDurationWhichTicks)
{
    chooseDuration("5 minutes");
    press("Activate Dovan");
    clock.advance(2s);
    EXPECT_TRUE(shown<QLabel>("Active for 04:58"));
    EXPECT_TRUE(shown("Deactivate Dovan")->accessibleDescription().startsWith("On"));
    EXPECT_TRUE(sentSignals.contains("mac_action_invoked action=toggle source=menu_bar"));

    press("Deactivate Dovan");
    popover.close();
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

TEST_F(Popover, TheEditorSurvivesRefreshesAndAppliesOnlyOnApply)
{
    defaults.set(keys::customIntervalHours, 30);
    for (const bool applies : {false, true}) {
        chooseDuration("Custom…");
        ASSERT_TRUE(test::eventually([] { return shown<QSlider>("Custom duration"); }));
        QTest::keyClick(shown<QSlider>(), Qt::Key_Down);
        clock.advance(3s);
        EXPECT_TRUE(shown<QLabel>("23 hours"));

        press(applies ? "Apply" : "Cancel");
        EXPECT_TRUE(test::eventually([] { return !shown<DovanCustomDurationEditor>(); }));
        EXPECT_EQ(engine.awake.intervalSeconds(), applies ? 23h : 0h);
    }
}

TEST_F(Popover, TheCardsSwitchTheirModesAndDeepControlExplainsItsSideEffect)
{
    press("Closed Lid Mode");
    EXPECT_TRUE(defaults.boolean(keys::keepAwakeWithClosedLid));

    defaults.set(keys::allowsDisplay, true);
    press("Deep Control");
    EXPECT_TRUE(shown<QLabel>("Standing By"));
    ASSERT_TRUE(test::eventually([] { return shown<SleepPreferenceHintView>(); }));
    QTest::keyClick(shown<SleepPreferenceHintView>()->window(), Qt::Key_Escape);
    EXPECT_TRUE(test::eventually([&] { return !engine.deepAwake.sleepPreferenceHint(); }));
}

TEST_F(Popover, HeaderButtonsCloseItBeforeTheyAct)
{
    std::optional<bool> wasOpen;
    QObject::connect(&executor, &DovanActionExecutor::quitRequested, [&] { wasOpen = shown("Settings") != nullptr; });
    press("Quit Dovan");
    ASSERT_TRUE(test::eventually([&] { return wasOpen.has_value(); }));
    EXPECT_FALSE(*wasOpen);
}

TEST_F(Popover, OnlyAStartInTheOpenPopoverMayAskForAReviewAndDovanItselfNeverDoes)
{
    const auto useOnDays = [&](DovanMenuBarPopoverController& asker) {
        QObject::connect(&executor, &DovanActionExecutor::awakeToggled, &asker,
                         &DovanMenuBarPopoverController::recordAwakeToggle);
        // The wall clock jumps, for the popover's refresh would tick through every second of a day.
        for (const int days : {1, 0, 6, 0}) {
            press("Activate Dovan");
            press("Deactivate Dovan");
            clock.setNow(clock.now().addDays(days));
        }
    };
    test::OpenedUrls opened;
    useOnDays(popover);
    press("Activate Dovan");
    clock.advance(3s);
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(defaults.storedKeys().filter("review").isEmpty());

    press("Deactivate Dovan");
    popover.close();
    DovanMenuBarPopoverController asker(engine, executor, [] { return true; });
    asker.toggle({100, 0, 24, 24});
    useOnDays(asker);
    executor.toggleAwake(ActionSource::statusItem);
    clock.advance(3s);
    EXPECT_TRUE(opened.urls.isEmpty());
    executor.toggleAwake(ActionSource::statusItem);

    press("Activate Dovan");
    clock.advance(1s);
    asker.close();
    clock.advance(2s);
    EXPECT_TRUE(opened.urls.isEmpty());

    asker.toggle({100, 0, 24, 24});
    press("Deactivate Dovan");
    press("Activate Dovan");
    clock.advance(2s);
    const auto page = quillox::BrenvaleAppCatalog::descriptor(quillox::BrenvaleAppID::dovan).reviewURL;
    EXPECT_EQ(opened.urls, QStringList{page.toString(QUrl::FullyEncoded)});
}

} // namespace
