// Ends a sequence of awaited steps as soon as its owner, or its reason, is gone.
#pragma once

#include <QCoroTask>
#include <QPointer>

#include <functional>
#include <type_traits>

namespace platform {

/// Unwinds every coroutine that waits for the step. Nothing should catch it: `this` may no longer exist.
struct Abandoned {};

/// The step's result or exception while `isWanted` holds once it has finished; otherwise throws Abandoned.
template<typename T>
QCoro::Task<T> onlyWhile(std::function<bool()> isWanted, QCoro::Task<T> step)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await step;
            if (isWanted())
                co_return;
        } else {
            T result = co_await step;
            if (isWanted())
                co_return std::move(result);
        }
    } catch (...) {
        if (isWanted())
            throw;
    }
    throw Abandoned();
}

template<typename T>
QCoro::Task<T> whileAlive(const QObject* owner, QCoro::Task<T> step)
{
    return onlyWhile([owner = QPointer(owner)] { return !owner.isNull(); }, std::move(step));
}

} // namespace platform
