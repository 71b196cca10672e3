#include "Dovan/settings/deep/DeepControlSettingSection.h"

#include "tests/support/TestEngine.h"
#include "tests/support/Widgets.h"

#include <gtest/gtest.h>

using namespace dovan;

namespace {

TEST(DeepPane, SaysAtOnceWhatThisSessionLacksRatherThanOfferingAPermission)
{
    using enum platform::UserInput::AccessLack;
    const std::pair<platform::UserInput::AccessLack, QString> cases[] = {
        {waylandSession,
         "Deep Control needs an X11 session, because Wayland lets no program move the pointer. You can "
         "choose one on the login screen."},
        {noTypingExtension,
         "Deep Control needs the XTest extension of the X server to move the pointer, and this X "
         "server has none."},
    };
    for (const auto& [lack, reason] : cases) {
        test::TestEngine machine;
        // The lack must be set before refreshPermission, and the section is built after both, so
        // the reason has to be there from the first showing.
        machine.input.isGranted = false;
        machine.input.lack = lack;
        machine.engine.deepAwake.refreshPermission();
        DeepControlSettingSection section(machine.engine.deepAwake, machine.engine.awake);
        section.show();
        const auto texts = test::shownTexts(section);
        EXPECT_TRUE(texts.contains(reason)) << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains("Requires accessibility permission."));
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
    // Dovan stays on while the refusal is lifted, so the open section must drop the sentence by
    // itself.
    machine.inhibitor.setRefused(platform::HoldKind::idleSleep, false);
    EXPECT_FALSE(test::shownTexts(section).contains(refusal));
}

} // namespace
