#include "Dovan/settings/updates/UpdateChecker.h"

#include <QLoggingCategory>
#include <QPointer>

#include <utility>

using namespace std::chrono_literals;

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logUpdates, "dovan.updates")

using Kind = UpdateCheckResult::Kind;

constexpr auto lastCheckKey = "dovan.updates.lastCheck";
constexpr auto checkInterval = 24h;
/// At login the network is often not up yet.
constexpr auto delayAfterLaunch = 1min;
/// Timers stand still while the machine sleeps, so one that lasted a day could take weeks. Also paces retries.
constexpr auto scheduleInterval = 1h;
constexpr qint64 largestFeed = 64 * 1024;

} // namespace

UpdateChecker::UpdateChecker(const platform::BuildInfo& info, platform::PreferenceStore& preferences,
                             platform::Clock& clock, platform::HttpClient& http)
    : m_feed(info.url("updateFeedURL"))
    , m_runningVersion(info.version())
    , m_preferences(preferences)
    , m_clock(clock)
    , m_http(http)
{
    if (!m_feed.isEmpty())
        lookAtScheduleAfter(delayAfterLaunch);
}

void UpdateChecker::check()
{
    if (m_feed.isEmpty()) {
        emit checkFinished({.kind = Kind::noFeed});
        return;
    }
    m_isUserWaiting = true;
    emit checkStarted();
    fetch();
}

void UpdateChecker::lookAtScheduleAfter(platform::Duration delay)
{
    m_schedule = m_clock.after(delay, [this] {
        if (isCheckDue())
            fetch();
        lookAtScheduleAfter(scheduleInterval);
    });
}

bool UpdateChecker::isCheckDue() const
{
    const QDateTime lastCheck = m_preferences.date(lastCheckKey);
    const platform::Duration age(lastCheck.msecsTo(m_clock.now()));
    // A check that lies in the future was dated by a clock that was wrong.
    return !lastCheck.isValid() || age >= checkInterval || age < 0s;
}

QCoro::Task<> UpdateChecker::fetch()
{
    if (std::exchange(m_isFetching, true))
        co_return;
    const QPointer self(this);
    const platform::HttpRequest request{.url = m_feed, .maximumResponseSize = largestFeed};
    const auto response = co_await m_http.send(request);
    if (!self)
        co_return;
    m_isFetching = false;

    const UpdateCheckResult result = readUpdateFeed(response, m_runningVersion);
    if (result.kind == Kind::failed)
        qCWarning(logUpdates).noquote() << "Cannot check for updates:" << result.failure;
    else
        m_preferences.set(lastCheckKey, m_clock.now());

    if (std::exchange(m_isUserWaiting, false))
        emit checkFinished(result);
    else if (result.kind == Kind::updateAvailable)
        emit updateFoundInBackground();
}

} // namespace dovan
