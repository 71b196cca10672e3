/*
 * Checks the rules of navigation without any widgets. The fixture turns the navigator's signals
 * into a short text log, so that one comparison covers which signals came, in which order and with
 * what values. Time passes only through the manual clock, which makes the limits of the cool-down
 * exact. Requests through navigation() obey bounds and lock, while setSelection() speaks for the
 * host and passes the lock.
 */
#include "Quillox/notices/onboarding/AppOnboardingNavigator.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quillox;
using namespace std::chrono_literals;

namespace {

using Source = AppOnboardingNavigationSource;

/// One page for each letter.
QList<AppOnboardingPage> pages(const QString& letters)
{
    QList<AppOnboardingPage> pages;
    for (const QChar letter : letters)
        pages.append({letter});
    return pages;
}

// The clock is declared before the navigator, which is constructed with it.
struct OnboardingNavigator : testing::Test {
    OnboardingNavigator()
    {
        QObject::connect(&navigator, &AppOnboardingNavigator::navigating,
                         [this](const QString& from, const QString& to, Source source) {
                             log += from + to + (source == Source::external ? "!" : "");
                         });
        QObject::connect(
            &navigator, &AppOnboardingNavigator::pageChanged,
            [this](std::optional<AppOnboardingNavigationDirection> direction) {
                // "~" stands for a page change without a direction, as when the current page is
                // removed.
                log += !direction ? '~' : direction == AppOnboardingNavigationDirection::forward ? '>' : '<';
            });
        QObject::connect(&navigator, &AppOnboardingNavigator::selectionChanged,
                         [this](const QString& selection) { log += '=' + selection; });
    }

    // Asks for the context at each call, so that canGoNext and canGoPrevious reflect the clock as
    // it stands now.
    AppOnboardingNavigation navigation() { return navigator.context().navigation; }
    QString takeLog() { return std::exchange(log, {}); }

    test::ManualClock clock;
    AppOnboardingNavigator navigator{pages("abcd"), "a", AppOnboardingSwipePolicy(), clock};
    /// "ab>=b": went from a to b, forward, and wrote b to the selection. "!" marks a change made by the host.
    QString log;
};

TEST_F(OnboardingNavigator, DropsRequestsOutOfBoundsAndDuringTheCooldown)
{
    // None of these three moves: there is no page before "a", "a" is already selected, and
    // "nowhere" is unknown. They begin no cool-down either, since next() succeeds right after
    // them.
    navigation().previous(Source::content);
    navigation().select("a", Source::progress);
    navigation().select("nowhere", Source::progress);
    navigation().next(Source::content);
    // The default cool-down ends at 320 ms: at 319 ms requests are still dropped, and 1 ms later
    // they pass.
    clock.advance(319ms);
    EXPECT_FALSE(navigation().canGoNext || navigation().canGoPrevious);
    navigation().next(Source::content);
    EXPECT_EQ(takeLog(), "ab>=b");

    clock.advance(1ms);
    EXPECT_TRUE(navigation().canGoNext && navigation().canGoPrevious);
    navigation().previous(Source::content);
    EXPECT_EQ(takeLog(), "ba<=a");
}

TEST_F(OnboardingNavigator, FollowsTheHostEvenWhileLockedAndRefusesUnknownPages)
{
    navigator.setSelection("d");
    clock.advance(300ms);
    navigator.setSelection("b");
    navigator.setSelection("nowhere");
    // The host's own changes are not written back to it, so "ad!>" and "db!<" carry no "=". The
    // "=b" answers "nowhere" and restores the selection to the page still shown.
    EXPECT_EQ(takeLog(), "ad!>db!<=b");

    // 600 ms have passed since the first change but only 300 ms since the second, from which the
    // lock is counted.
    clock.advance(300ms);
    EXPECT_FALSE(navigation().canGoNext) << "The lock lasts a whole cool-down after the last change";
}

TEST_F(OnboardingNavigator, ReplacesARemovedPageWithItsSuccessorUnlessAnotherIsSelected)
{
    navigator.setSelection("b");
    // Reordering keeps "b" selected and logs nothing. It also lifts the lock from the selection
    // just made, since the clock has not moved.
    navigator.setPages(pages("abdc"));
    EXPECT_TRUE(navigation().canGoNext);
    // "b" was followed by "d" in the former order, so "d" takes its place. In the next step "d"
    // gives way to "c" likewise. Both are written to the selection, as the host did not ask for
    // them.
    navigator.setPages(pages("adc"));
    navigator.setPages(pages("c"));
    EXPECT_EQ(takeLog(), "ab!>~=d~=c");

    // "c" is gone here too, but the host names "z" along with the new pages, so no successor is
    // put in between.
    navigator.update(pages("xyz"), "z");
    EXPECT_EQ(takeLog(), "cz!>");
    EXPECT_EQ(navigator.context().page.id, "z");
}

TEST_F(OnboardingNavigator, AnInfiniteCooldownHoldsInsteadOfOverflowing)
{
    const AppOnboardingSwipePolicy policy({.transitionCooldown = Seconds(std::numeric_limits<double>::infinity())});
    AppOnboardingNavigator patient(pages("abc"), "a", policy, clock);
    patient.setSelection("b");
    // However far the clock moves, the lock must hold. An end time worked out from an infinite
    // duration would not fit the clock's range.
    clock.advance(std::chrono::years(100));
    EXPECT_FALSE(patient.context().navigation.canGoNext);
}

TEST_F(OnboardingNavigator, BadPoliciesAndPagesStopTheProgram)
{
    // Each death statement runs in a child process, so the navigator of this process keeps its
    // pages throughout.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(AppOnboardingSwipePolicy({.snapThreshold = 1.01}), "fractions");
    EXPECT_DEATH(AppOnboardingSwipePolicy({.transitionCooldown = Seconds(std::nan(""))}), "times");
    EXPECT_DEATH(navigator.setPages({}), "needs pages");
    EXPECT_DEATH(navigator.setPages(pages("aa")), "distinct");
}

} // namespace
