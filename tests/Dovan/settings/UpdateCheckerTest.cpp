/*
 * Covers the update check from reading a feed, through the daily schedule, to the window that
 * shows the result. A manual clock and a feed that counts its requests replace time and network,
 * so hours pass at once and a reply can be held back. The checker keeps its memory of past checks
 * in the preference store, which lets a test replace the checker and carry on as after a restart.
 */
#include "Dovan/settings/updates/UpdateChecker.h"
#include "Dovan/settings/updates/UpdateWindow.h"

#include "Platform/events/Completion.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using dovan::UpdateChecker;
using Kind = dovan::UpdateCheckResult::Kind;

namespace {

TEST(UpdateFeed, OffersOnlyANewerVersionWithAWebPage)
{
    const std::pair<QByteArray, Kind> feeds[] = {
        {R"({"version": "2.10", "url": "https://dovan.example"})", Kind::updateAvailable},
        {R"({"version": "2.3.0.0", "url": "https://dovan.example"})", Kind::upToDate},
        {R"({"version": "1.9.9", "url": "https://dovan.example"})", Kind::upToDate},
        {R"({"version": "3", "url": "file:///usr/bin/xterm"})", Kind::failed},
        {R"({"version": "3 <b>call us</b>", "url": "https://dovan.example"})", Kind::failed},
        {R"({"version": 3, "url": "https://dovan.example"})", Kind::failed},
        {"<html>Sign in to this network</html>", Kind::failed},
    };
    for (const auto& [body, kind] : feeds)
        EXPECT_EQ(dovan::readUpdateFeed({.status = 200, .body = body}, "2.3.0").kind, kind) << body.data();

    // The body is the valid first feed, so the status alone causes the failure, and its text must
    // name the code.
    EXPECT_TRUE(dovan::readUpdateFeed({.status = 503, .body = feeds[0].first}, "2.3.0").failure.contains("503"));
}

/// Answers at once unless delayed, so that a test can count requests right after moving the clock.
struct Feed : platform::HttpClient {
    QCoro::Task<platform::HttpResponse> send(platform::HttpRequest, std::stop_token) override
    {
        // Counted before any wait, so a request still held back by the delay is already included.
        ++requestCount;
        if (delay)
            co_await *delay;
        co_return response;
    }

    platform::HttpResponse response{.status = 200, .body = R"({"version": "3", "url": "https://dovan.example"})"};
    // Empty means an immediate answer. A test fills it before the request goes out and later calls
    // finish on it to let the answer through.
    std::optional<platform::Completion<bool>> delay;
    int requestCount = 0;
};

struct UpdateSchedule : testing::Test {
    platform::BuildInfo info{{{"version", "2.3.0"}, {"updateFeedURL", "https://dovan.example/feed"}}};
    platform::PreferenceStore preferences;
    test::ManualClock clock;
    Feed feed;
};

TEST_F(UpdateSchedule, ChecksDailyAcrossRestartsAndSleep)
{
    std::optional<UpdateChecker> checker(std::in_place, info, preferences, clock, feed);
    const QSignalSpy found(&*checker, &UpdateChecker::updateFoundInBackground);
    clock.advance(5h);
    EXPECT_EQ(found.count(), 1);

    // The old checker is destroyed and a new one built on the same preferences. At most ten hours
    // have passed since the first check, so no second request is due.
    checker.emplace(info, preferences, clock, feed);
    clock.advance(5h);
    EXPECT_EQ(feed.requestCount, 1);

    // The first check ran within the first five hours, so after 5 + 5 + 20 hours it is at least 25
    // hours old. Time spent asleep must count, or the check would wait for much longer.
    clock.suspendFor(20h);
    clock.advance(1h);
    EXPECT_EQ(feed.requestCount, 2);
}

TEST_F(UpdateSchedule, AFailedCheckIsRepeatedQuietly)
{
    feed.response.status = 500;
    const UpdateChecker checker(info, preferences, clock, feed);
    const QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
    // Two requests within 90 minutes show that a failure is retried long before the next day, and
    // the empty spy shows that nobody is told.
    clock.advance(90min);
    EXPECT_EQ(feed.requestCount, 2);
    EXPECT_TRUE(finished.isEmpty());
}

TEST_F(UpdateSchedule, WithoutAFeedNothingRuns)
{
    UpdateChecker checker(platform::BuildInfo({}), preferences, clock, feed);
    const QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
    checker.check();
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished[0][0].value<dovan::UpdateCheckResult>().kind, Kind::noFeed);
    // The sum is zero only if neither a timer nor a request was started.
    EXPECT_EQ(clock.pendingTimerCount() + feed.requestCount, 0);
}

TEST_F(UpdateSchedule, ARequestTakesOverTheScheduledCheckUnderWay)
{
    feed.delay.emplace();
    UpdateChecker checker(info, preferences, clock, feed);
    const QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
    const QSignalSpy found(&checker, &UpdateChecker::updateFoundInBackground);

    // One minute is enough for the scheduled check to start, and the delay keeps it open. The
    // request by hand must join it: one request in all, reported as finished and not as a
    // background find.
    clock.advance(1min);
    checker.check();
    feed.delay->finish(true);
    ASSERT_TRUE(test::eventually([&] { return finished.count() == 1; }));
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(feed.requestCount, 1);
}

} // namespace

/// The answer comes while the window is still making its entrance, which began at the size of the wait.
TEST_F(UpdateSchedule, TheOpenWindowGrowsToShowTheUpdateThatItWaitedFor)
{
    // The delay holds the answer back, so the window is laid out and measured while it still
    // waits.
    feed.delay.emplace();
    feed.response.body = R"({"version": "3", "url": "https://dovan.example", "notes": "Faster start."})";
    UpdateChecker checker(info, preferences, clock, feed);
    dovan::UpdateWindow window(checker);
    checker.check();
    quillox::AppWindowPresenter::present(&window, std::nullopt, {.duration = 200ms});
    const int waitingHeight = window.height();

    feed.delay->finish(true);
    // The target frame is empty once the entrance is over. Measuring earlier could catch a height
    // on the way, so the wait comes before the comparison.
    ASSERT_TRUE(test::eventually([&] { return !quillox::AppWindowPresenter::entranceTargetFrame(&window); }));
    EXPECT_GT(window.height(), waitingHeight);
    for (const auto* button : window.findChildren<quillox::Button*>())
        EXPECT_TRUE(window.rect().contains(button->geometry())) << button->text().toStdString();
}
