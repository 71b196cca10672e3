// Lets a coroutine await a result that a callback delivers.
#pragma once

#include <QCoreApplication>

#include <coroutine>
#include <memory>
#include <optional>

namespace platform {

/// Copies share one result: give one to the callback and co_await another. The first finish() wins. The coroutine
/// resumes from the event loop, never from inside finish(), so a destructor may finish what it cuts short.
template<typename T>
class Completion {
public:
    void finish(T result) const
    {
        if (m_state->result)
            return;
        m_state->result = std::move(result);
        auto* application = QCoreApplication::instance();
        if (const auto waiting = m_state->waiting; waiting && application)
            QMetaObject::invokeMethod(
                application, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
    }

    bool await_ready() const { return m_state->result.has_value(); }
    void await_suspend(std::coroutine_handle<> waiting) const { m_state->waiting = waiting; }
    T await_resume() const { return std::move(*m_state->result); }

private:
    struct State {
        std::optional<T> result;
        std::coroutine_handle<> waiting;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace platform
