// Waiting for something to happen, with the event loop running.
#pragma once

#include <QCoroTask>
#include <QRect>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

/// Lets GoogleTest print texts as texts.
inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QRect& rect, std::ostream* stream)
{
    *stream << rect.width() << 'x' << rect.height() << " at (" << rect.x() << ", " << rect.y() << ')';
}

namespace test {

/// Whether the condition came true. The limit is generous, since it is reached only by a failing test.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Handles the events that are queued already, deferred deletions included.
void settle();

/// The task's result. Fails the test when it never finishes.
template<typename T>
T finish(QCoro::Task<T> task)
{
    if (!eventually([&] { return task.isReady(); }))
        throw std::runtime_error("The task never finished");
    return std::move(task).operator co_await().await_resume();
}

} // namespace test
