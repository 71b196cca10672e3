// Lets a coroutine await work that would block the main thread.
#pragma once

#include "Platform/events/Completion.h"

#include <QThreadPool>

#include <type_traits>

namespace platform {

/// Runs `work` on one of the pool's threads. Neither the work nor its result has to be copyable.
template<typename Work, typename Result = std::invoke_result_t<Work&>>
Completion<Result> runInBackground(QThreadPool& pool, Work work)
{
    const Completion<Result> completion;
    pool.start([completion, work = std::make_shared<Work>(std::move(work))] {
        auto finish = [completion, result = std::make_shared<Result>((*work)())] {
            completion.finish(std::move(*result));
        };
        if (auto* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, std::move(finish), Qt::QueuedConnection);
    });
    return completion;
}

} // namespace platform
