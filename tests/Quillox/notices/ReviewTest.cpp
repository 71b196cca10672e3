/*
 * Checks when a user may be asked for a review and how a waiting request behaves, all on a clock
 * the tests move by hand. Uses and requests are written through short-lived policy objects, so
 * what one call knows of another has passed through the store. The coordinator tests start from
 * seven days of use, make a request, and change what its callbacks return while the two-second
 * delay runs.
 */
#include "Quillox/notices/review/AppReviewCoordinator.h"
#include "tests/Quillox/notices/NoticeFixture.h"

#include <limits>

using namespace quillox;
using namespace std::chrono_literals;

namespace {

constexpr auto day = std::chrono::days(1);

struct Review : test::NoticeFixture {
    AppReviewPolicy policy() { return {AppReviewConfiguration(), keys, *store, clock.now()}; }

    // Ends a full day after the last use, so after seven rounds the first use lies exactly seven
    // days back.
    void useOnDays(int count)
    {
        for (int used = 0; used < count; ++used) {
            policy().recordCompletedUse(clock.now());
            clock.advance(day);
        }
    }

    AppReviewStateKeys keys = AppReviewStateKeys::withPrefix("review");
};

TEST_F(Review, ThresholdsOutOfRangeAreClamped)
{
    using Limits = std::numeric_limits<double>;
    const AppReviewThresholds wild{-1s, -5, -1, Seconds(Limits::quiet_NaN()), Seconds(Limits::infinity())};
    EXPECT_EQ(AppReviewConfiguration(wild), AppReviewConfiguration({0s, 0, 0, 0s, 0s}));
    EXPECT_EQ(timerDelay(AppReviewConfiguration({.presentationDelay = 1e300s}).presentationDelay), 18'446'744'073s);
}

TEST_F(Review, IsDueExactlyAtItsThresholdsAndOncePerVersionAcrossRestarts)
{
    useOnDays(7);
    restart();
    EXPECT_FALSE(policy().isEligible("1.0", clock.now().addMSecs(-1)));
    // The thresholds are met at this moment, so the text alone causes the refusal: padding and a
    // capital do not hide an unknown version.
    EXPECT_FALSE(policy().recordRequest(" Unknown\n", clock.now()));
    EXPECT_TRUE(policy().recordRequest("1.0 ", clock.now()));

    restart();
    const auto cooledDown = clock.now().addDays(120);
    // Uses fall on day 0 and day 1, then one more is dated back to day 1. The seven days before
    // the request no longer count.
    useOnDays(2);
    policy().recordCompletedUse(clock.now().addDays(-1));
    EXPECT_FALSE(policy().isEligible("1.1", cooledDown)) << "Three uses, but on two days";
    useOnDays(1);
    EXPECT_FALSE(policy().isEligible("1.1", cooledDown.addMSecs(-1)));
    EXPECT_FALSE(policy().isEligible("1.0", cooledDown));
    EXPECT_TRUE(policy().isEligible("1.1", cooledDown));
}

TEST_F(Review, KeepsTheLatestDaysInUTCAndSurvivesStrangeValues)
{
    // At an offset of two hours, 01:00 is 23:00 UTC of the day before, so the uses fall on days 30
    // to 33 since 1970 and the latest three stay. The negative count is taken as 0, and neither
    // 500 nor the text survives.
    store->setAll({{keys.completedUses, -4}, {keys.useDays, QVariantList{500, "x"}}});
    for (const int date : {1, 2, 3, 4})
        policy().recordCompletedUse(QDateTime({1970, 2, date}, {1, 0}, Qt::OffsetFromUTC, 2 * 3600));
    EXPECT_EQ(store->integer(keys.completedUses), 4);
    EXPECT_EQ(store->value(keys.useDays), (QVariantList{31, 32, 33}));

    store->set(keys.completedUses, std::numeric_limits<qint64>::max());
    useOnDays(7);
    EXPECT_EQ(store->integer(keys.completedUses), std::numeric_limits<qint64>::max());

    // Trimming makes the two 2.1 entries one, unknown is dropped, and the last version is merged
    // in before the new one.
    store->setAll({{keys.requestedVersions, QStringList{"2.1", "2.1 ", "unknown"}}, {keys.lastVersion, " 2.2"}});
    EXPECT_TRUE(policy().recordRequest("2.3", clock.now()));
    EXPECT_EQ(store->texts(keys.requestedVersions), (QStringList{"2.1", "2.2", "2.3"}));
}

struct ReviewCoordinator : Review {
    // Runs after the coordinator below has received its policy, so the tests depend on that policy
    // reading the store when asked.
    ReviewCoordinator() { useOnDays(7); }

    void request()
    {
        coordinator.requestReviewIfEligible({[this] { return isReady; },
                                             [this] {
                                                 asked += canAsk;
                                                 return canAsk;
                                             },
                                             [this] { ++recorded; }});
    }

    bool isEnabled = true;
    bool isReady = true;
    bool canAsk = true;
    int asked = 0;
    int recorded = 0;
    AppReviewCoordinator coordinator{policy(), [this] { return version.marketingVersion; },
                                     [this] { return isEnabled; }, clock};
};

TEST_F(ReviewCoordinator, AsksOnceAfterTheDelayOfTheFirstRequest)
{
    request();
    clock.advance(1999ms);
    // Joins the waiting request: it neither restarts the two seconds nor leads to a second
    // question.
    request();
    EXPECT_EQ(asked, 0);
    clock.advance(1ms);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(recorded, 1);

    request();
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

TEST_F(ReviewCoordinator, ChecksEverythingAgainAfterTheDelay)
{
    // The flags are reset in each round, but the new version and the removed count stay. The
    // removal must come last, because without the uses a later round would get no timer.
    const std::function<void()> mishaps[] = {[&] { coordinator.cancelPendingRequest(); },
                                             [&] { isEnabled = false; },
                                             [&] { isReady = false; },
                                             [&] { canAsk = false; },
                                             [&] { version.marketingVersion = "2.4.0"; },
                                             [&] { store->remove(keys.completedUses); }};
    for (const auto& mishap : mishaps) {
        isEnabled = isReady = canAsk = true;
        request();
        ASSERT_EQ(clock.pendingTimerCount(), 1);
        mishap();
        clock.advance(2s);
    }
    EXPECT_EQ(asked + recorded, 0);
    EXPECT_FALSE(store->isStored(keys.lastRequest));
}

} // namespace
