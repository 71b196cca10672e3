#include "Platform/time/Clock.h"

#include "Platform/events/Abandoned.h"
#include "Platform/events/Completion.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <limits>

namespace platform {
namespace {

Duration readClock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::floor<Duration>(std::chrono::nanoseconds(time.tv_nsec));
}

class EventLoopSchedule final : public Timer::Schedule {
public:
    EventLoopSchedule(Duration delay, bool repeats, std::function<void()> callback)
        : m_timer(new QTimer)
    {
        // QTimer counts milliseconds in an int, which is a little under 25 days.
        m_timer->setInterval(std::clamp(delay, Duration::zero(), Duration(std::numeric_limits<int>::max())));
        m_timer->setTimerType(Qt::PreciseTimer);
        m_timer->setSingleShot(!repeats);
        QObject::connect(m_timer.get(), &QTimer::timeout, std::move(callback));
        m_timer->start();
    }

    bool isPending() const override { return m_timer->isActive(); }

private:
    std::unique_ptr<QTimer> m_timer;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    Duration uptime() const override { return readClock(CLOCK_MONOTONIC); }
    Duration sinceBoot() const override { return readClock(CLOCK_BOOTTIME); }

protected:
    Timer schedule(Duration delay, bool repeats, std::function<void()> callback) override
    {
        return Timer(std::make_unique<EventLoopSchedule>(delay, repeats, std::move(callback)));
    }
};

class CompressedClock final : public Clock {
public:
    explicit CompressedClock(int scale)
        : m_scale(std::max(scale, 1))
        , m_uptimeStart(readClock(CLOCK_MONOTONIC))
        , m_sinceBootStart(readClock(CLOCK_BOOTTIME))
    {
    }

    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    Duration uptime() const override { return faster(CLOCK_MONOTONIC, m_uptimeStart); }
    Duration sinceBoot() const override { return faster(CLOCK_BOOTTIME, m_sinceBootStart); }

protected:
    Timer schedule(Duration delay, bool repeats, std::function<void()> callback) override
    {
        // Rounded up, so that a timer still never fires early by this clock's own reckoning.
        const Duration shortened((delay.count() + m_scale - 1) / m_scale);
        return Timer(std::make_unique<EventLoopSchedule>(shortened, repeats, std::move(callback)));
    }

private:
    Duration faster(clockid_t clock, Duration start) const { return start + (readClock(clock) - start) * m_scale; }

    const int m_scale;
    const Duration m_uptimeStart;
    const Duration m_sinceBootStart;
};

} // namespace

std::unique_ptr<Clock> Clock::compressed(int scale)
{
    return std::make_unique<CompressedClock>(scale);
}

Clock& Clock::system()
{
    static SystemClock clock;
    return clock;
}

Timer Clock::after(Duration delay, std::function<void()> callback)
{
    return schedule(delay, false, std::move(callback));
}

Timer Clock::every(Duration interval, std::function<void()> callback)
{
    return schedule(interval, true, std::move(callback));
}

QCoro::Task<> Clock::sleep(Duration delay, const QObject* owner)
{
    const QPointer alive(owner);
    const Completion<bool> woken;
    const auto timer = after(delay, [woken] { woken.finish(true); });
    const auto ownerGone = QObject::connect(owner, &QObject::destroyed, [woken] { woken.finish(false); });
    co_await woken;
    // The delay may have run out just before the owner went: its result comes through the event loop too.
    if (!alive)
        throw Abandoned();
    QObject::disconnect(ownerGone);
}

} // namespace platform
