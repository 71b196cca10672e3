/*
 * Filters a window's close event: the window handles it first, and only an accepted close
 * schedules the deletion and calls the owner back.
 */
#include "Dovan/views/DovanWindowCleanupDelegate.h"

#include "Platform/machine/FreedMemory.h"

#include <QEvent>

namespace dovan {

DovanWindowCleanupDelegate::DovanWindowCleanupDelegate(std::function<void(QWidget&)> onClose)
    : m_onClose(std::move(onClose))
{
}

void DovanWindowCleanupDelegate::attach(QWidget& window)
{
    window.installEventFilter(this);
}

bool DovanWindowCleanupDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close)
        return false;
    // The window answers first, since it may refuse.
    watched->event(event);
    if (event->isAccepted()) {
        // A second close before the deletion must not call m_onClose again.
        watched->removeEventFilter(this);
        platform::returnFreedMemoryOnceDeleted(*watched);
        watched->deleteLater();
        m_onClose(*static_cast<QWidget*>(watched));
    }
    // Stops the event here, as the window has already handled it.
    return true;
}

} // namespace dovan
