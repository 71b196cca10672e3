#include "tests/support/ManualClock.h"

#include "tests/support/Waiting.h"

#include <algorithm>

namespace test {

using platform::Duration;

struct ManualClock::Entry {
    Duration due;
    std::optional<Duration> interval;
    std::function<void()> callback;
    bool isPending = true;
};

struct ManualClock::Handle : platform::Timer::Schedule {
    ~Handle() override { entry->isPending = false; }
    bool isPending() const override { return entry->isPending; }

    std::shared_ptr<Entry> entry;
};

platform::Timer ManualClock::schedule(Duration delay, bool repeats, std::function<void()> callback)
{
    auto handle = std::make_unique<Handle>();
    handle->entry = std::make_shared<Entry>(Entry{m_uptime + std::max(delay, Duration::zero()),
                                                  repeats ? std::optional(delay) : std::nullopt, std::move(callback)});
    m_entries.push_back(handle->entry);
    return platform::Timer(std::move(handle));
}

std::shared_ptr<ManualClock::Entry> ManualClock::nextDue(Duration limit)
{
    std::erase_if(m_entries, [](const auto& entry) { return !entry->isPending; });
    const auto next = std::ranges::min_element(m_entries, {}, &Entry::due);
    return next != m_entries.end() && (*next)->due <= limit ? *next : nullptr;
}

void ManualClock::advance(Duration duration)
{
    const auto end = m_uptime + duration;
    settle();
    while (const auto entry = nextDue(end)) {
        m_uptime = entry->due;
        entry->due += entry->interval.value_or(Duration::zero());
        entry->isPending = entry->interval.has_value();
        entry->callback();
        settle();
    }
    m_uptime = end;
}

int ManualClock::pendingTimerCount() const
{
    return int(std::ranges::count_if(m_entries, &Entry::isPending));
}

} // namespace test
