#include "Platform/events/SerialExecutor.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

SerialExecutor::SerialExecutor(QObject* parent)
    : QObject(parent)
    , m_signalFile(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_signalNotifier(m_signalFile, QSocketNotifier::Read)
    , m_thread([this] { work(); })
{
    connect(&m_signalNotifier, &QSocketNotifier::activated, this, &SerialExecutor::resumeWaiters);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SerialExecutor::waitUntilIdle);
}

SerialExecutor::~SerialExecutor()
{
    enqueue([this] { m_isEnding = true; });
    m_thread.join();
    m_signalNotifier.setEnabled(false);
    close(m_signalFile);
}

void SerialExecutor::waitUntilIdle()
{
    submit([] {}).wait();
    // The event loop may not look at the signal again, as when the application quits, so whoever waits for the jobs
    // done by now is told at once: they resume from the events that are still delivered.
    resumeWaiters();
}

void SerialExecutor::enqueue(std::function<void()> job)
{
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_wakeUp.notify_one();
}

Completion<bool> SerialExecutor::whenDoneSoFar()
{
    enqueue([this] {
        const std::scoped_lock lock(m_mutex);
        ++m_readyWaiterCount;
        eventfd_write(m_signalFile, 1);
    });
    return m_waiters.emplace_back();
}

void SerialExecutor::resumeWaiters()
{
    const std::scoped_lock lock(m_mutex);
    eventfd_t signalCount = 0;
    eventfd_read(m_signalFile, &signalCount);
    for (; m_readyWaiterCount > 0; --m_readyWaiterCount) {
        m_waiters.front().finish(true);
        m_waiters.pop_front();
    }
}

void SerialExecutor::work()
{
    while (!m_isEnding) {
        std::unique_lock lock(m_mutex);
        m_wakeUp.wait(lock, [this] { return !m_jobs.empty(); });
        const auto job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace platform
