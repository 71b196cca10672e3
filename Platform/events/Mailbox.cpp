/*
 * Collects work under a mutex and runs it in batches, with one posted event per batch.
 */
#include "Platform/events/Mailbox.h"

#include <QCoreApplication>

namespace platform {

Mailbox::~Mailbox()
{
    const std::lock_guard lock(m_mutex);
    m_work.clear();
}

void Mailbox::post(std::function<void()> work)
{
    {
        const std::lock_guard lock(m_mutex);
        m_work.push_back(std::move(work));
        if (std::exchange(m_isWaking, true))
            return;
    }
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void Mailbox::customEvent(QEvent* /*event*/)
{
    std::deque<std::function<void()>> work;
    {
        const std::lock_guard lock(m_mutex);
        // Taken out whole, so that the work runs without the lock and may itself post, which sends
        // a new wake-up.
        work.swap(m_work);
        m_isWaking = false;
    }
    for (auto& each : work)
        each();
}

} // namespace platform
