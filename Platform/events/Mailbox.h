// Work handed to one thread from others.
#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

namespace platform {

/// Runs the work that any thread posts to it on the thread it lives in, in the order posted, once that thread's event
/// loop comes round. The work is handed over under a standard lock, so that a thread sanitizer sees the hand-over even
/// though Qt's own queue is out of its sight.
class Mailbox : public QObject {
public:
    /// Work that never ran is dropped.
    ~Mailbox() override;

    void post(std::function<void()> work);

protected:
    void customEvent(QEvent* event) override;

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_work;
    /// A wake-up is on its way, which will find everything posted until it is handled.
    bool m_isWaking = false;
};

} // namespace platform
