/*
 * Checks where the helper panel for a system permission sits, and when it appears, hides and
 * closes. The placement test is pure geometry. The fixture replaces the system with two callbacks,
 * one counting how often the settings are opened and one returning the window variable, and calls
 * updateOverlay by hand instead of waiting. A test therefore sets or clears window first and then
 * presents or ticks.
 */
#include "Quillox/settings/permission/MacPermissionSetupAssistant.h"
#include "Quillox/settings/permission/MacPermissionSetupOverlay.h"

#include "Quillox/foundation/controls/Button.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace quillox;

namespace {

using Layout = MacPermissionSetupAssistantLayout;

TEST(PermissionSetupPlacement, SitsOverTheLowerRightOfTheWindowAndInsideTheScreen)
{
    const QRect screen(0, 0, 1440, 900);
    // In the compact layout the panel starts 492 left of the window's right edge and 174 above its
    // bottom: 1100 − 492 = 608 and 700 − 174 = 526. It also starts at least 480 from the screen's
    // right edge and 112 from its bottom. On a narrow screen the left margin wins, so 400 − 480 =
    // −80 becomes 12. On a low one the bottom wins and the top may leave the screen: 110 − 112 =
    // −2.
    const std::tuple<const char*, Layout, QRect, QRect, QPoint> cases[] = {
        {"inside", Layout::compact, QRect(200, 100, 900, 600), screen, {608, 526}},
        {"detailed", Layout::detailed, QRect(200, 100, 900, 600), screen, {416, 506}},
        {"window past the right edge", Layout::compact, QRect(1200, 100, 900, 600), screen, {960, 526}},
        {"window below the screen", Layout::compact, QRect(200, 600, 900, 600), screen, {608, 788}},
        {"screen too narrow: left margin", Layout::compact, QRect(0, 100, 300, 600), QRect(0, 0, 400, 900), {12, 526}},
        {"screen too low: bottom margin", Layout::compact, QRect(0, 0, 900, 600), QRect(0, 0, 1440, 110), {408, -2}},
    };
    for (const auto& [name, layout, window, visible, origin] : cases) {
        const QRect frame = MacPermissionSetupAssistant::overlayFrame(layout, window, visible);
        EXPECT_EQ(frame.topLeft(), origin) << name;
        EXPECT_EQ(frame.size(), MacPermissionSetupAssistant::panelSize(layout)) << name;
    }
}

struct PermissionSetup : testing::Test {
    MacPermissionSetupAssistantConfiguration configuration(std::optional<double> timeout)
    {
        return {.content = {.message = {MacPermissionSetupText::AppName{"Drag ", " into the list"}},
                            .closeAccessibilityLabel = "Close setup helper"},
                .missingWindowTimeout = timeout};
    }

    void tick(int times)
    {
        for (int count = 0; count < times; ++count)
            assistant.updateOverlay();
    }

    // Read anew at each call, so a test moves, shows or removes the target by assigning here.
    std::optional<MacWindowOverlaySupport::Target> window;
    int openCount = 0;
    MacPermissionSetupAssistant assistant{{.openSystemSettings =
                                               [this](platform::SystemSettingsPage) {
                                                   ++openCount;
                                                   return true;
                                               },
                                           .targetWindow = [this](platform::SystemSettingsPage) { return window; }}};
};

TEST_F(PermissionSetup, WaitsForTheWindowBeforeCountingAnyTimeOut)
{
    for (const auto timeout : std::initializer_list<std::optional<double>>{0.0, -3.0, qQNaN(), 6.0, std::nullopt}) {
        assistant.present(configuration(timeout));
        // Far more ticks than the 121 that end a time-out of 6 once a window has been seen; before
        // that, none are counted.
        tick(400);
        EXPECT_TRUE(assistant.isPresenting()) << timeout.value_or(-1);
        EXPECT_FALSE(assistant.didPresent());
        assistant.dismiss();
    }
}

TEST_F(PermissionSetup, ClosesOnceTheWindowHasBeenGoneForTheTimeOut)
{
    window = {{QRect(200, 100, 900, 600), QRect(0, 0, 1440, 900)}};
    assistant.present(configuration(6));
    EXPECT_TRUE(assistant.didPresent()) << "in the same call";
    EXPECT_TRUE(assistant.overlay()->window()->isVisible());
    EXPECT_EQ(openCount, 1);

    window.reset();
    tick(60);
    EXPECT_FALSE(assistant.overlay()->window()->isVisible());
    // Coming back resets the count, so the 60 ticks already missed are not added to the 120 below.
    window = {{QRect(300, 100, 900, 600), QRect(0, 0, 1440, 900)}};
    tick(1);
    EXPECT_TRUE(assistant.overlay()->window()->isVisible());
    EXPECT_EQ(assistant.overlay()->window()->pos(), QPoint(708, 526)) << "follows the window";
    EXPECT_EQ(assistant.missingWindowDuration(), 0);

    window.reset();
    tick(120);
    EXPECT_TRUE(assistant.isPresenting());
    tick(1);
    EXPECT_FALSE(assistant.isPresenting());
}

TEST_F(PermissionSetup, KeepsThePanelForAnEqualConfigurationAndClosesFromItsButton)
{
    window = {{QRect(200, 100, 900, 600), QRect(0, 0, 1440, 900)}};
    assistant.present(configuration(std::nullopt));
    auto* panel = assistant.overlay();
    // The source frame does not take part in the comparison: the panel stays, though the settings
    // are opened again.
    assistant.present(configuration(std::nullopt), QRect(10, 10, 40, 20));
    EXPECT_EQ(assistant.overlay(), panel);
    EXPECT_EQ(openCount, 2);
    // By its window, which tells a replaced panel even when the new one takes the old one's memory.
    const QPointer<QWidget> shown = panel->window();
    assistant.present(configuration(3));
    EXPECT_NE(assistant.overlay()->window(), shown.data());

    // Fetched again, because the earlier pointer belongs to the replaced panel.
    panel = assistant.overlay();
    for (auto* button : panel->window()->findChildren<Button*>())
        button->click();
    EXPECT_FALSE(assistant.isPresenting());
    // A late tick, after closing and without a window, has to pass quietly.
    window.reset();
    tick(1);
}

TEST(PermissionSetupPanel, NamesTheProgramInItsTextsAndUsesOnlyUsableSourceFrames)
{
    const MacPermissionSetupText text{MacPermissionSetupText::AppName{"Drag ", " here"}};
    EXPECT_EQ(text.resolved("Dovan"), "Drag Dovan here");
    // An empty name leaves both neighbouring spaces standing.
    EXPECT_EQ(text.resolved(""), "Drag  here");
    for (const auto& [frame, isUsable] : {std::pair{std::optional<QRect>(), false},
                                          {QRect(), false},
                                          {QRect(5, 5, 0, 10), false},
                                          {QRect(5, 5, 20, 10), true}})
        EXPECT_EQ(MacPermissionSetupOverlayController::isUsableSourceFrame(frame), isUsable);
}

} // namespace
