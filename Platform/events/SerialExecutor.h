// A thread that does the main thread's slow work one job at a time, in the order it was given.
#pragma once

#include "Platform/events/Completion.h"

#include <QCoroTask>
#include <QSocketNotifier>

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace platform {

/// Main thread only. Unlike a pool it always uses the same thread, which some libraries need, and it hands results
/// over with the standard library's locks, which ThreadSanitizer can follow. No job is ever dropped: quitting and
/// the destructor wait for them all.
class SerialExecutor : public QObject {
public:
    explicit SerialExecutor(QObject* parent = nullptr);
    ~SerialExecutor() override;

    /// For work that nobody waits for, or that another executor's job waits for.
    template<typename Work, typename Result = std::invoke_result_t<Work&>>
    std::shared_future<Result> submit(Work work)
    {
        const auto task = std::make_shared<std::packaged_task<Result()>>(std::move(work));
        std::shared_future<Result> result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

    /// Resumes on the main thread with what the work returned or threw.
    template<typename Work, typename Result = std::invoke_result_t<Work&>>
    QCoro::Task<Result> run(Work work)
    {
        const auto result = submit(std::move(work));
        const auto done = whenDoneSoFar();
        co_await done;
        co_return result.get();
    }

    void waitUntilIdle();

private:
    void enqueue(std::function<void()> job);
    Completion<bool> whenDoneSoFar();
    void resumeWaiters();
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::deque<std::function<void()>> m_jobs;
    std::size_t m_readyWaiterCount = 0;
    bool m_isEnding = false;

    std::deque<Completion<bool>> m_waiters;
    int m_signalFile;
    QSocketNotifier m_signalNotifier;
    std::thread m_thread;
};

} // namespace platform
