#include "Platform/time/Clock.h"

#include "Platform/events/Abandoned.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using platform::Abandoned;

namespace {

TEST(ClockSleep, ResumesOnceTheDelayHasRunOutWhileItsOwnerLives)
{
    test::ManualClock clock;
    const QObject owner;
    auto sleeping = clock.sleep(1s, &owner);
    clock.advance(999ms);
    EXPECT_FALSE(sleeping.isReady());
    clock.advance(1ms);
    EXPECT_NO_THROW(test::finish(std::move(sleeping)));
}

TEST(ClockSleep, EndsAsSoonAsItsOwnerIsDestroyedAndLeavesNoTimerBehind)
{
    test::ManualClock clock;
    auto owner = std::make_unique<QObject>();
    auto sleeping = clock.sleep(1h, owner.get());
    test::settle();
    ASSERT_FALSE(sleeping.isReady());

    owner.reset();
    EXPECT_THROW(test::finish(std::move(sleeping)), Abandoned);
    EXPECT_EQ(clock.pendingTimerCount(), 0);
}

/// Hands the test the callback of the one timer that it schedules, to run whenever it likes.
class HeldClock : public platform::Clock {
public:
    QDateTime now() const override { return {}; }
    platform::Duration uptime() const override { return {}; }
    platform::Duration sinceBoot() const override { return {}; }

    std::function<void()> due;

protected:
    platform::Timer schedule(platform::Duration, bool, std::function<void()> callback) override
    {
        due = std::move(callback);
        return {};
    }
};

TEST(ClockSleep, NeverResumesIntoAnOwnerDestroyedJustAfterTheDelayRanOut)
{
    HeldClock clock;
    auto owner = std::make_unique<QObject>();
    auto sleeping = clock.sleep(1s, owner.get());
    ASSERT_TRUE(clock.due);

    // The sleep resumes through the event loop, and the owner goes before the loop gets there.
    clock.due();
    owner.reset();
    EXPECT_THROW(test::finish(std::move(sleeping)), Abandoned);
}

} // namespace

TEST(CompressedClock, RunsTimersAndSteadyTimeFasterButKeepsTheCalendarTrue)
{
    constexpr int scale = 100;
    const auto clock = platform::Clock::compressed(scale);
    const auto uptimeBefore = clock->uptime();
    const auto realBefore = platform::Clock::system().uptime();
    const QDateTime calendarBefore = QDateTime::currentDateTimeUtc();

    bool isDue = false;
    const auto timer = clock->after(10s, [&isDue] { isDue = true; });
    ASSERT_TRUE(test::eventually([&isDue] { return isDue; }, 5s));

    const auto real = platform::Clock::system().uptime() - realBefore;
    // Never early by its own reckoning, and a hundred times as fast as the real clock.
    EXPECT_GE(clock->uptime() - uptimeBefore, 10s);
    EXPECT_LT(real, 5s);
    EXPECT_GE(clock->uptime() - uptimeBefore, real * scale - 50ms * scale);
    EXPECT_LE(qAbs(clock->now().msecsTo(QDateTime::currentDateTimeUtc())), 1000);
    EXPECT_GE(clock->now(), calendarBefore);
}
