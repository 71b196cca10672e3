/*
 * Polls a condition on the calling thread, handling queued events between the checks.
 */
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace test {

void settle()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    // Outside a running event loop, processEvents() leaves deferred deletions pending, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
        settle();
    }
    return true;
}

} // namespace test
