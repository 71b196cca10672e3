/*
 * Opens the settings window through its manager and checks which pane it shows, where the keyboard
 * starts and what is left after closing. The fixture owns the engine, updater and unlock service
 * that the manager works with, and its tests reach the window's parts by object name or type.
 * Closing takes effect in two steps, so tests that need the window gone also deliver the deferred
 * deletions.
 */
#include "Dovan/settings/window/WindowManager.h"

#include "Dovan/settings/window/SettingsView.h"
#include "tests/support/TestDeepUnlock.h"
#include "tests/support/Waiting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace dovan;

namespace {

struct SettingsWindows : testing::Test {
    // Returns the manager's current window, which is the one already open if there is one. Without
    // a pane name the manager chooses.
    QWidget* open(const std::optional<QString>& pane = std::nullopt)
    {
        manager.showSettingsWindow(pane);
        return manager.settingsWindow();
    }

    QString paneIdentifier() const
    {
        return manager.settingsWindow()->findChild<SettingsView*>()->paneView()->objectName();
    }

    // The order of these members matters: the updater, unlock service and manager are built from
    // the ones above them, and are destroyed before them.
    test::TestEngine machine;
    platform::HttpClient http;
    DovanUpdaterController updater{machine.engine, platform::BuildInfo::shared(), http};
    test::TestDeepUnlock unlock{machine.clock, machine.defaults, machine.center};
    WindowManager manager{
        {machine.engine, updater, platform::LoginItem("test.dovan", "Dovan", "/bin/true"), unlock.service}};
};

TEST_F(SettingsWindows, OpensOnTheNamedPaneOrElseOnStart)
{
    // Pane names are case-sensitive, so "deep" is unknown and opens Start just as no name does.
    for (const auto& [asked, title, identifier] :
         {std::tuple{std::optional<QString>(), "Start", "DovanStartSettingsPane"},
          {"deep", "Start", "DovanStartSettingsPane"},
          {"Style", "Style", "DovanStyleSettingsPane"}}) {
        QWidget* window = open(asked);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_EQ(paneIdentifier(), identifier);
        // The keyboard starts from the pane's page, which is what a screen reader reads first.
        ASSERT_TRUE(window->focusWidget());
        EXPECT_EQ(window->focusWidget()->accessibleName(), title);
        EXPECT_EQ(window->objectName(), "DovanSettingsWindow");
        window->close();
        // No event loop runs here, so a deletion put off until later has to be delivered by hand.
        // Otherwise the next round would find the old window and switch its pane rather than open
        // a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(manager.settingsWindow(), nullptr);
    }
}

TEST_F(SettingsWindows, AnOpenWindowSwitchesOnlyToAPaneThatItOffers)
{
    QWidget* window = open("Awake");
    // Opening on Awake has already been reported, so the list is emptied to count the switches
    // alone.
    machine.sentSignals.clear();
    // The first request moves the window to Deep. The unknown "START" and the missing name must
    // then leave it there, whereas a new window would fall back to Start, so three requests report
    // one viewed pane.
    for (const auto& [asked, identifier] : {std::pair{std::optional<QString>("Deep"), "DovanDeepSettingsPane"},
                                            {"START", "DovanDeepSettingsPane"},
                                            {std::nullopt, "DovanDeepSettingsPane"}}) {
        EXPECT_EQ(open(asked), window);
        EXPECT_EQ(paneIdentifier(), identifier);
    }
    EXPECT_EQ(window->windowTitle(), "Deep");
    EXPECT_EQ(window->focusWidget()->accessibleName(), "Deep");
    EXPECT_EQ(machine.sentSignals, QStringList({"settings_pane_viewed pane=deep"}));
}

TEST_F(SettingsWindows, EachWindowHasItsOwnSettingsStateGoneWithIt)
{
    QWidget* first = open();
    // The guarded pointer turns null when its object dies, so it can be tested after the window is
    // gone without touching freed memory.
    QPointer state = first->findChild<AppState*>();
    ASSERT_TRUE(state);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(state);

    machine.sentSignals.clear();
    QWidget* second = open();
    EXPECT_NE(second->findChild<AppState*>(), nullptr);
    EXPECT_EQ(machine.sentSignals, QStringList({"settings_pane_viewed pane=start"}));
}

TEST_F(SettingsWindows, TheKeyboardGoesThroughThePaneBeforeTheHelpButtonBelowIt)
{
    machine.defaults.setAll({{"dovan.onboarding.state", "completed"}, {"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    for (const char* pane : {"Style", "Awake"}) {
        QWidget* window = open(pane);
        QApplication::setActiveWindow(window);
        // Tab moves the focus as a user would see it only in an active window, and activation can
        // take a moment.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Once round, from the toolbar's first item.
        QStringList visited;
        QWidget* first = window->findChild<QAbstractButton*>("DovanSettingsToolbar.pane.Start");
        first->setFocus(Qt::TabFocusReason);
        // Each item is noted before Tab moves on, so the round starts with the toolbar's first
        // item and its last entry is whatever precedes that item. The limit of 100 ends the loop
        // if the focus never comes back.
        do {
            const QWidget* focused = window->focusWidget();
            // Widgets without an object name are listed by class, which is how a scroll view that
            // took the keyboard would show up below.
            visited.append(focused->objectName().isEmpty() ? focused->metaObject()->className()
                                                           : focused->objectName());
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        } while (window->focusWidget() != first && visited.size() < 100);
        EXPECT_FALSE(visited.contains("quillox::ScrollView")) << pane << ": it shows nothing when it has the keyboard";
        EXPECT_EQ(visited.last(), "DovanSettingsHelpButton") << pane << ": " << visited.join(", ").toStdString();
    }
}

} // namespace
