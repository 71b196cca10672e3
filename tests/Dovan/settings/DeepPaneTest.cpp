#include "Dovan/settings/deep/DeepControlSettingSection.h"

#include "tests/support/TestEngine.h"
#include "tests/support/Widgets.h"

#include <gtest/gtest.h>

using namespace dovan;

namespace {

TEST(DeepPane, SaysAtOnceWhatThisSessionLacksRatherThanOfferingASetupThatCannotSucceed)
{
    using enum platform::UserInput::AccessLack;
    const struct {
        platform::UserInput::AccessLack lack;
        QString reason;
        QString status;
    } cases[] = {
        {waylandSession,
         "Deep Control needs an X11 session, because Wayland lets no program move the pointer. You can "
         "choose one on the login screen.",
         "Unavailable on Wayland"},
        {noTypingExtension,
         "Deep Control needs the XTest extension of the X server to move the pointer, and this X "
         "server has none.",
         "Unavailable without XTest"},
    };
    for (const auto& each : cases) {
        test::TestEngine machine;
        machine.input.isGranted = false;
        machine.input.lack = each.lack;
        machine.engine.deepAwake.refreshPermission();
        DeepControlSettingSection section(machine.engine.deepAwake, machine.engine.awake);
        section.show();
        const auto texts = test::shownTexts(section);
        EXPECT_TRUE(texts.contains(each.reason)) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(each.status)) << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains("Requires accessibility permission."));
        EXPECT_FALSE(texts.contains("Optional setup required"));
        // The dial shows Deep Control off, and cannot be pressed.
        const auto* dial = section.findChild<DeepAwakeToggle*>();
        ASSERT_NE(dial, nullptr);
        EXPECT_FALSE(dial->isEnabled());
        EXPECT_EQ(dial->accessibleName(), "Deep Control");
    }
}

TEST(DeepPane, SaysWhileDovanIsOnThatNothingPreventsSleepUntilAServiceDoes)
{
    test::TestEngine machine;
    machine.inhibitor.refused = {platform::HoldKind::idleSleep};
    DeepControlSettingSection section(machine.engine.deepAwake, machine.engine.awake);
    section.show();
    const QString refusal = "Sleep not prevented: no power service granted it";
    EXPECT_FALSE(test::shownTexts(section).contains(refusal));

    machine.engine.awake.setActive(true);
    EXPECT_TRUE(test::shownTexts(section).contains(refusal));
    machine.inhibitor.setRefused(platform::HoldKind::idleSleep, false);
    EXPECT_FALSE(test::shownTexts(section).contains(refusal));
}

} // namespace
