/*
 * Drives the whole onboarding flow through its header buttons and its navigator, and measures
 * where pages and header items lie. The clock is manual and no test advances it, so a cool-down
 * once begun cannot run out by itself. Slides do run while events are processed, and so they are
 * awaited.
 */
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/notices/onboarding/AppOnboardingFlow.h"
#include "Quillox/notices/onboarding/AppOnboardingProgressHeader.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"
#include "tests/support/Widgets.h"

#include <gtest/gtest.h>

using namespace quillox;
using namespace std::chrono_literals;
using test::findButton;
using test::press;
using test::shownTexts;

namespace {

struct OnboardingFlow : testing::Test {
    // Builds a new flow of seven pages, "a" to "g", in place of any earlier one. The width of 400
    // matters, because the offsets below take x = 200 as the middle.
    void show(const QString& selection, bool allowsMotion = false)
    {
        QList<AppOnboardingPage> pages;
        for (const QChar letter : QString("abcdefg"))
            pages.append({letter, letter});
        const AppOnboardingProgressHeaderOptions header{
            .allowsMotionOverride = allowsMotion,
            .onActivate = [this](const AppOnboardingPage& page) { activated += page.id; }};
        flow.emplace(
            AppOnboardingFlowConfiguration{
                .pages = pages,
                .selection = selection,
                .allowsMotionOverride = allowsMotion,
                .header = [&](const auto& context) { return new AppOnboardingProgressHeader(context, header); },
                .content = [](const auto& context) { return appOnboardingSwipeExclusion(new Text(context.page.id)); }},
            clock);
        flow->resize(400, 300);
        flow->show();
        test::settle();
    }

    /// From the middle of the flow.
    int offsetOf(const QWidget* widget) const { return widget->mapTo(&*flow, widget->rect().center()).x() - 200; }
    // The content is wrapped as a swipe exclusion, so the first exclusion frame shows where the
    // page lies, even in the middle of a slide.
    int offsetOfPage() const { return flow->swipeExclusionFrames().value(0).center().x() - 200; }

    test::ManualClock clock;
    std::optional<AppOnboardingFlow> flow;
    QString activated;
};

TEST_F(OnboardingFlow, TheHeaderLeadsBackAndTheLockHoldsWithoutAnimationToo)
{
    show("e");
    EXPECT_NEAR(offsetOf(findButton(*flow, "e")), 0, 2);
    for (const auto* item : {"f", "d", "c"})
        press(*flow, item);

    // "f" lies ahead and its press is not reported. "d" is reported and selected. "c" is reported
    // too, but the cool-down begun by "d" holds the flow on "d".
    EXPECT_EQ(activated, "dc");
    EXPECT_EQ(shownTexts(*flow), QStringList{"d"});
    EXPECT_TRUE(findButton(*flow, "d")->isChecked());
    // Once left behind, "e" lies ahead of the selection and its button no longer leads there.
    EXPECT_FALSE(findButton(*flow, "e")->isEnabled());
    EXPECT_NEAR(offsetOf(findButton(*flow, "d")), 0, 2);
    EXPECT_NEAR(offsetOfPage(), 0, 2);
}

TEST_F(OnboardingFlow, HidingItDuringTheCooldownDoesNotLeaveItLocked)
{
    // An unknown selection falls back on the first page.
    show("unknown");
    EXPECT_EQ(flow->navigator().selection(), "a");
    flow->navigator().setSelection("c");
    // The clock stands still, so only hiding the flow can have lifted the lock that the move to
    // "c" began. Otherwise the press on "b" would be refused.
    flow->hide();
    flow->show();

    press(*flow, "b");
    EXPECT_EQ(flow->navigator().selection(), "b");
}

TEST_F(OnboardingFlow, PagesSlideInFromTheSideThatTheyLieOn)
{
    // A page enters from one whole width away. "e" follows "d" and comes from the right, at 400,
    // but from the left, at -400, where reading runs from right to left.
    const std::tuple<Qt::LayoutDirection, QString, int> cases[] = {
        {Qt::LeftToRight, "e", 400}, {Qt::LeftToRight, "c", -400}, {Qt::RightToLeft, "e", -400}};
    for (const auto& [reading, target, entry] : cases) {
        show("d", true);
        flow->setLayoutDirection(reading);
        flow->navigator().setSelection(target);
        // Checked before any events are processed, while the page still stands where its slide
        // begins.
        EXPECT_NEAR(offsetOfPage(), entry, 2);
        // Both distances are added up, so the page and its header item must each have come to rest
        // in the middle.
        EXPECT_TRUE(test::eventually(
            [&, item = findButton(*flow, target)] { return qAbs(offsetOfPage()) + qAbs(offsetOf(item)) <= 4; }));
    }
}

} // namespace
