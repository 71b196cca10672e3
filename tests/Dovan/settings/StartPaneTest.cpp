/*
 * Exercises the sections of the Start pane against a test engine, pressing their buttons and then
 * comparing what they show with the stored preferences and with what the notifier or the desktop
 * holds. State changes from outside reach a section through a signal or a window event, which the
 * tests send themselves. A last test measures heap use to show that deleted cards leave nothing
 * behind.
 */
#include "Dovan/settings/start/LaunchAtLoginSettingSection.h"
#include "Dovan/settings/start/LocalNotificationsSettingSection.h"
#include "Dovan/settings/updates/CheckForUpdatesSettingSection.h"
#include "Dovan/views/CardPickerItem.h"

#include "tests/support/TestEngine.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace dovan;
using testing::Contains;
using testing::Not;

namespace {

const QString allow = "Allow Notifications";
const QString missingServer = "No notification service is running on this desktop.";

struct StartPane : testing::Test {
    test::TestEngine machine;
    // Declared after the machine because it is built from the machine's defaults and center, and
    // so is also destroyed before them.
    AppState appState{machine.defaults, machine.center, false};
};

TEST_F(StartPane, NotificationsAskForAServerOnlyWhileTheyAreWanted)
{
    machine.notifier.hasServer = false;
    LocalNotificationsSettingSection section(appState, machine.notifier);
    section.show();
    EXPECT_TRUE(test::findButton(section, allow));

    // Asking counts one start and takes the button away for good, since there are no settings to
    // lead to. The missing server is then reported in words.
    test::press(section, allow);
    EXPECT_EQ(machine.notifier.startCount, 1);
    EXPECT_FALSE(test::findButton(section, allow)) << "no desktop here offers settings for its notifications";
    EXPECT_THAT(test::shownTexts(section), Contains(missingServer));

    machine.notifier.hasServer = true;
    // The flag has to change before the signal goes out, so that whoever answers the signal finds
    // the new state.
    emit machine.notifier.serverChanged();
    EXPECT_THAT(test::shownTexts(section), Not(Contains(missingServer)));

    test::press(section, "Show a notification when Dovan turns on or off");
    EXPECT_FALSE(machine.defaults.boolean(keys::showNotification));
    // With notifications switched off, losing the server brings no request back. Switching them on
    // again makes the second start, the first being the press on the allow button.
    machine.notifier.hasServer = false;
    emit machine.notifier.serverChanged();
    EXPECT_FALSE(test::findButton(section, allow));
    test::press(section, "Show a notification when Dovan turns on or off");
    EXPECT_EQ(machine.notifier.startCount, 2) << "turning them on asks at once";
}

TEST_F(StartPane, CheckingByHandTakesBackTheNoticeOfABackgroundCheck)
{
    platform::HttpClient http;
    // Empty build information names no feed, so the check by hand ends in a window that says so,
    // without a server to answer it.
    DovanUpdaterController updater(machine.engine, platform::BuildInfo({}), http);
    machine.engine.notifications.postUpdateAvailableNotification();
    ASSERT_EQ(machine.notifier.shown.size(), 1);

    CheckForUpdatesSettingSection section(updater);
    section.show();
    test::press(section, "Check for Updates...");
    EXPECT_TRUE(machine.notifier.shown.isEmpty());
    QWidget* window = nullptr;
    // The result window may take a moment to become active. Until then the active window can be
    // null or the section itself, and both keep the wait going.
    ASSERT_TRUE(test::eventually([&] { return (window = QApplication::activeWindow()) && window != &section; }));
    EXPECT_THAT(test::shownTexts(*window), Contains("This build has no update feed"));
    window->close();
}

TEST_F(StartPane, LaunchAtLoginShowsWhatTheDesktopWouldStart)
{
    const QString entry = QDir::home().filePath(".config/autostart/test.dovan.start.desktop");
    const platform::LoginItem item("test.dovan.start", "Dovan", "/bin/true");
    // The preference says on, but no entry exists yet, so building the section must correct the
    // stored value to off.
    machine.defaults.set(keys::loginStart, true);
    QWidget view;
    // The view becomes the parent and deletes the section, which is why it is made with new and
    // held by reference.
    auto& section = *new LaunchAtLoginSettingSection(appState, item);
    section.setParent(&view);
    view.show();
    EXPECT_FALSE(machine.defaults.boolean(keys::loginStart)) << "nothing would start it";

    // A file where the folder of entries belongs leaves nowhere to write one.
    const QString folder = QFileInfo(entry).path();
    // The parent folder is made first, then a plain file takes the name of the autostart folder.
    // Writing the entry must fail, and both the switch and the preference must stay off.
    QDir().mkpath(QFileInfo(folder).path());
    ASSERT_TRUE(QFile(folder).open(QIODevice::WriteOnly));
    test::press(view, "Launch at login");
    EXPECT_FALSE(section.isChecked());
    EXPECT_FALSE(machine.defaults.boolean(keys::loginStart));

    QFile::remove(folder);
    test::press(view, "Launch at login");
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(machine.defaults.boolean(keys::loginStart));

    // Taken away in the desktop's own settings while the window was in the background.
    QFile::remove(entry);
    EXPECT_TRUE(section.isChecked());
    QEvent activation(QEvent::WindowActivate);
    // The section does not notice the removal by itself, as the check just above shows. Activation
    // makes it look again, and sendEvent delivers that before returning.
    QApplication::sendEvent(&section, &activation);
    EXPECT_FALSE(section.isChecked());
    EXPECT_FALSE(machine.defaults.boolean(keys::loginStart));
}

TEST(CardPicker, ACardLeavesNoAccessibleInterfaceBehindOnceDeleted)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "Counts what glibc's own allocator has handed out";
#else
    const auto make = [] { return std::make_unique<CardPickerItem>("Left-click", quillox::Icon(), nullptr); };
    // Asking for the interface makes Qt create and cache one, and the temporary card lives until
    // the end of this statement.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(make().get())->role(), QAccessible::RadioButton);

    // Named in its base class's constructor, and given its role once it is whole.
    constexpr int cards = 500;
    // Fifty cards go first, so that memory set aside once and kept for reuse is not counted
    // against the 500 that are measured.
    for (int count = 0; count < 50; ++count)
        make().reset();
    const std::size_t before = mallinfo2().uordblks;
    for (int count = 0; count < cards; ++count)
        make().reset();
    // Qt kept the interface made in the base class's constructor, some 350 bytes, once its entry had been dropped.
    EXPECT_LT(double(mallinfo2().uordblks - before) / cards, 100);
#endif
}

} // namespace
