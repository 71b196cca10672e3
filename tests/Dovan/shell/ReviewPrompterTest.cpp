#include "Dovan/shell/popover/DovanMacReviewPrompter.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace dovan;
using namespace std::chrono_literals;

namespace {

constexpr DovanMacReviewPrompter::Activation confirmedStart{false, true, true};

struct ReviewPrompter : testing::Test {
    platform::PreferenceStore defaults;
    test::ManualClock clock;
    bool isEnabled = true;
    int requests = 0;
    ReviewPresentationContext popover{[] { return true; }, [this] { return ++requests > 0; }};
    DovanMacReviewPrompter prompter{defaults, [] { return "2.3.0"; }, [this] { return isEnabled; }, clock};
};

TEST_F(ReviewPrompter, StoresNothingButForAConfirmedStartWhileEnabled)
{
    prompter.recordActivation({true, false, false}, popover);
    prompter.recordActivation({true, true, true}, popover);
    prompter.recordActivation({false, true, false}, popover);
    isEnabled = false;
    prompter.recordActivation(confirmedStart, popover);

    EXPECT_TRUE(defaults.storedKeys().isEmpty());
}

TEST_F(ReviewPrompter, AsksOnlyFromThePopoverAndOnlyIfTheUserDoesNothingMore)
{
    prompter.recordActivation(confirmedStart, popover);
    clock.advance(std::chrono::days(7));
    for (const auto& context : {std::optional(popover), std::optional(popover), {}}) {
        prompter.recordActivation(confirmedStart, context);
        clock.advance(2s);
    }
    prompter.recordActivation(confirmedStart, popover);
    prompter.recordActivation({true, false, false}, popover);
    clock.advance(2s);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(defaults.integer("dev.brenvale.dovan.mac.review.completedUses"), 5);

    prompter.recordActivation(confirmedStart, popover);
    clock.advance(2s);
    EXPECT_EQ(requests, 1);
}

} // namespace
