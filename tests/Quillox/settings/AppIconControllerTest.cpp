/*
 * Checks that an icon change counts only once it has ended. begin starts a change that waits on
 * outcome, the test looks at the controller in between, and end supplies the result and runs the
 * task to its close.
 */
#include "Quillox/settings/icons/AppIconController.h"

#include "Platform/events/Completion.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace quillox;

namespace {

struct IconChooser : testing::Test {
    QCoro::Task<bool> change() { co_return co_await outcome; }

    QCoro::Task<bool> begin(const AlternateIconName& name)
    {
        // Must come before applyIcon, which leads to change and so waits on this new outcome
        // instead of one already finished.
        outcome = {};
        return controller.applyIcon(name, "option");
    }

    bool end(QCoro::Task<bool> applying, bool succeeds)
    {
        outcome.finish(succeeds);
        return test::finish(std::move(applying));
    }

    AlternateIconName inUse;
    platform::Completion<bool> outcome;
    AppIconController controller{
        {}, {[] { return true; }, [this] { return inUse; }, [this](const auto&) { return change(); }}, "primary"};
};

TEST_F(IconChooser, TheSelectionMovesOnlyWhenTheChangeHasEnded)
{
    auto applying = begin("Night");
    inUse = "Night";
    controller.refresh();
    EXPECT_EQ(controller.pendingOptionID(), "option");
    EXPECT_EQ(controller.selectedIconName(), std::nullopt);

    EXPECT_TRUE(end(std::move(applying), true));
    EXPECT_EQ(controller.pendingOptionID(), std::nullopt);
    EXPECT_EQ(controller.selectedIconName(), "Night");
}

TEST_F(IconChooser, OnlyAFailedChangeShowsAnErrorAndOnlyUntilTheNext)
{
    EXPECT_FALSE(end(begin(std::nullopt), false));
    EXPECT_TRUE(controller.showsError());

    auto ignored = begin("Night");
    EXPECT_FALSE(controller.showsError());
    // The change reports success, but inUse still names no icon, and the result is false, yet
    // without an error.
    EXPECT_FALSE(end(std::move(ignored), true));
    EXPECT_FALSE(controller.showsError());
}

} // namespace
