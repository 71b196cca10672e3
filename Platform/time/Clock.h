// The time and the timers that everything else is handed, so that tests can move time by hand.
#pragma once

#include <QCoroTask>
#include <QDateTime>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

using Duration = std::chrono::milliseconds;

/// A scheduled callback, cancelled when this is destroyed, replaced or cancel()led, also from inside the callback.
class [[nodiscard]] Timer {
public:
    /// A clock's side of a timer; destroying it must keep the callback from running again.
    struct Schedule {
        virtual ~Schedule() = default;
        virtual bool isPending() const = 0;
    };

    Timer() = default;
    explicit Timer(std::unique_ptr<Schedule> schedule)
        : m_schedule(std::move(schedule))
    {
    }

    bool isActive() const { return m_schedule && m_schedule->isPending(); }
    void cancel() { m_schedule.reset(); }

private:
    std::unique_ptr<Schedule> m_schedule;
};

class Clock {
public:
    virtual ~Clock() = default;

    /// The real clock. Its timers run on the calling thread's event loop, and never early.
    static Clock& system();
    /// The real clock, with its timers and steady times running `scale` times as fast, so that a benchmark can live
    /// through hours of heartbeats and countdowns in minutes. Calendar time stays true, so that what other machines
    /// stamp still compares with it.
    static std::unique_ptr<Clock> compressed(int scale);

    /// Calendar time, in UTC. The user can set it, so it can jump.
    virtual QDateTime now() const = 0;
    /// Steady time that stands still while the machine is suspended. Timers follow this one.
    virtual Duration uptime() const = 0;
    /// Steady time that goes on while the machine is suspended.
    virtual Duration sinceBoot() const = 0;

    Timer after(Duration delay, std::function<void()> callback);
    Timer every(Duration interval, std::function<void()> callback);

    /// Resumes after the delay while the owner lives. Once the owner is destroyed it throws Abandoned instead, on the
    /// next turn of the event loop rather than after the delay, so that no waiting coroutine outlives what it serves.
    QCoro::Task<> sleep(Duration delay, const QObject* owner);

protected:
    virtual Timer schedule(Duration delay, bool repeats, std::function<void()> callback) = 0;
};

} // namespace platform
