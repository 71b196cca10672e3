#include "Dovan/unlock/DeepMacLock.h"

#include "tests/support/FakeSession.h"
#include "tests/support/LockScreen.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace dovan::DeepMacLock;
using namespace std::chrono_literals;
using namespace test;

TEST(DeepMacLock, SucceedsOnlyWhenTheSessionReportsTheLock)
{
    FakeSession session;
    ManualClock clock;
    EXPECT_EQ(finish(lockScreen(session, clock)), std::nullopt);
    EXPECT_EQ(finish(lockScreen(session, clock)), std::nullopt);
    EXPECT_EQ(session.lockRequests, 1);

    session.leaveConsole();
    EXPECT_EQ(finish(lockScreen(session, clock)), Failure::unsafeSession);

    session.setLockState(false);
    session.hasLocker = false;
    auto unanswered = lockScreen(session, clock);
    clock.advance(2s);
    EXPECT_EQ(finish(std::move(unanswered)), Failure::unavailable);
}

TEST(DeepMacLockOnDesktop, LocksWithTheRealLocker)
{
    auto& session = platform::Session::system();
    // Nothing on this desktop says whether the screen is locked yet.
    EXPECT_EQ(finish(lockScreen(session, platform::Clock::system())), Failure::unsafeSession);

    startLocker("unused");
    ASSERT_TRUE(eventually([&] { return session.lockState() == false; }));
    EXPECT_EQ(finish(lockScreen(session, platform::Clock::system())), std::nullopt);
    EXPECT_TRUE(isScreenLocked());
    EXPECT_EQ(finish(lockScreen(session, platform::Clock::system())), std::nullopt);
}
