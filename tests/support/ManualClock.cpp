/*
 * Keeps time as a number that advance() moves from one due timer to the next, running the
 * callbacks on the calling thread. A timer is an Entry shared by the clock and the Handle that its
 * owner gets, so dropping the Handle cancels it. The mutex guards the times and the list of
 * entries, but is released while a callback runs.
 */
#include "tests/support/ManualClock.h"

#include "tests/support/Waiting.h"

#include <algorithm>
#include <atomic>

namespace test {

using platform::Duration;

struct ManualClock::Entry {
    Duration due;
    std::optional<Duration> interval;
    std::function<void()> callback;
    // Atomic because a Handle reads and clears it without the mutex.
    std::atomic<bool> isPending = true;
};

struct ManualClock::Handle : platform::Timer::Schedule {
    ~Handle() override { entry->isPending = false; }
    bool isPending() const override { return entry->isPending; }

    std::shared_ptr<Entry> entry;
};

QDateTime ManualClock::now() const
{
    const std::lock_guard lock(m_mutex);
    // The start is the calendar time at uptime zero: from 12:00 and an uptime of one hour, the
    // first reading is 13:00.
    return m_start.addMSecs((m_uptime + m_suspended).count());
}

Duration ManualClock::uptime() const
{
    const std::lock_guard lock(m_mutex);
    return m_uptime;
}

Duration ManualClock::sinceBoot() const
{
    const std::lock_guard lock(m_mutex);
    return m_uptime + m_suspended;
}

void ManualClock::suspendFor(Duration duration)
{
    const std::lock_guard lock(m_mutex);
    m_suspended += duration;
}

void ManualClock::setNow(const QDateTime& now)
{
    const std::lock_guard lock(m_mutex);
    m_start = now.addMSecs(-(m_uptime + m_suspended).count());
}

platform::Timer ManualClock::schedule(Duration delay, bool repeats, std::function<void()> callback)
{
    const std::lock_guard lock(m_mutex);
    auto handle = std::make_unique<Handle>();
    handle->entry = std::make_shared<Entry>();
    handle->entry->due = m_uptime + std::max(delay, Duration::zero());
    handle->entry->interval = repeats ? std::optional(delay) : std::nullopt;
    handle->entry->callback = std::move(callback);
    m_entries.push_back(handle->entry);
    return platform::Timer(std::move(handle));
}

std::shared_ptr<ManualClock::Entry> ManualClock::nextDue(Duration limit)
{
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_entries, [](const auto& entry) { return !entry->isPending; });
    // The first of equal minima is taken, so timers due together run in the order in which they
    // were set.
    const auto next = std::ranges::min_element(m_entries, {}, &Entry::due);
    return next != m_entries.end() && (*next)->due <= limit ? *next : nullptr;
}

void ManualClock::advance(Duration duration)
{
    const auto end = uptime() + duration;
    settle();
    while (const auto entry = nextDue(end)) {
        {
            const std::lock_guard lock(m_mutex);
            m_uptime = entry->due;
            // Counts from the due time, not from the end: a timer repeating every 3 seconds, just
            // set, runs at 3, 6 and 9 when the clock advances by 10.
            entry->due += entry->interval.value_or(Duration::zero());
            entry->isPending = entry->interval.has_value();
        }
        // Runs unlocked because the callback may read the clock or set timers, which lock the
        // mutex themselves. The local pointer keeps the entry alive even if the callback drops its
        // own timer.
        entry->callback();
        settle();
    }
    const std::lock_guard lock(m_mutex);
    m_uptime = end;
}

int ManualClock::pendingTimerCount() const
{
    const std::lock_guard lock(m_mutex);
    // Cancelled and finished entries stay in the list until nextDue() sweeps them out, so they are
    // passed over here.
    return int(std::ranges::count_if(m_entries, [](const auto& entry) { return entry->isPending.load(); }));
}

} // namespace test
