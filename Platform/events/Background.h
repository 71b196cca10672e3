// Lets a coroutine await work that would block the main thread.
#pragma once

#include "Platform/events/Completion.h"

#include <QThreadPool>

#include <type_traits>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {

/// Work that Qt hands to another thread, as a pool's task or as a call queued to another thread's event loop. Qt
/// orders the hand-over by its own locks, which a thread sanitizer cannot see, since Qt is not built with one: all
/// that the sender wrote before and the receiver reads after, the work's own captures first, would look like a race.
/// So the work also tells the sanitizer of the hand-over, at its own address, which both sides know without reading
/// anything of it; and of the way back, since Qt may destroy the work on either thread, once both are done with it
/// by a reference count of its own. Elsewhere it is the work alone.
template<typename Work>
class HandedOver {
public:
    explicit HandedOver(Work work)
        : m_work(std::move(work))
    {
        markSent();
    }
    HandedOver(HandedOver&& other) noexcept
        : m_work(std::move(other.m_work))
    {
        markSent();
    }
    HandedOver(const HandedOver& other)
        : m_work(other.m_work)
    {
        markSent();
    }
    HandedOver& operator=(const HandedOver&) = delete;
    HandedOver& operator=(HandedOver&&) = delete;
    ~HandedOver() { markReceived(); }

    decltype(auto) operator()()
    {
        markReceived();
        const struct Done {
            HandedOver& work;
            ~Done() { work.markSent(); }
        } done{*this};
        return m_work();
    }

private:
    void markSent()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(this);
#endif
    }

    void markReceived()
    {
#if defined(__SANITIZE_THREAD__)
        __tsan_acquire(this);
#endif
    }

    Work m_work;
};

/// Runs `work` on one of the pool's threads. Neither the work nor its result has to be copyable.
template<typename Work, typename Result = std::invoke_result_t<Work&>>
Completion<Result> runInBackground(QThreadPool& pool, Work work)
{
    const Completion<Result> completion;
    pool.start(HandedOver([completion, work = std::make_shared<Work>(std::move(work))] {
        auto finish = [completion, result = std::make_shared<Result>((*work)())] {
            completion.finish(std::move(*result));
        };
        if (auto* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, HandedOver(std::move(finish)), Qt::QueuedConnection);
    }));
    return completion;
}

} // namespace platform
