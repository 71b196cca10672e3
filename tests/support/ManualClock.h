// A clock that moves only when the test moves it.
#pragma once

#include "Platform/time/Clock.h"

#include <mutex>
#include <vector>

namespace test {

class ManualClock : public platform::Clock {
public:
    QDateTime now() const override;
    platform::Duration uptime() const override;
    platform::Duration sinceBoot() const override;

    /// Runs the timers that fall due, in order, and the events that they queue.
    void advance(platform::Duration duration);
    /// Time passes but timers stand still, as in a suspended machine.
    void suspendFor(platform::Duration duration);
    /// Sets the calendar time alone.
    void setNow(const QDateTime& now);
    int pendingTimerCount() const;

protected:
    platform::Timer schedule(platform::Duration delay, bool repeats, std::function<void()> callback) override;

private:
    struct Entry;
    struct Handle;

    std::shared_ptr<Entry> nextDue(platform::Duration limit);

    /// Timers may be set from other threads, such as the nearby link's; they still run on the thread that advances.
    mutable std::mutex m_mutex;
    QDateTime m_start{{2026, 1, 1}, {12, 0}, Qt::UTC};
    platform::Duration m_uptime = std::chrono::hours(1);
    platform::Duration m_suspended{};
    std::vector<std::shared_ptr<Entry>> m_entries;
};

} // namespace test
