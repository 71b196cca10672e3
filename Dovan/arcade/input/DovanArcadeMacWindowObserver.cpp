/*
 * Watches the view and, once shown, its window, and passes every event on. Changes of activity go
 * through a timer to reportActivity, while closing is told at once.
 */
#include "Dovan/arcade/input/DovanArcadeMacWindowObserver.h"

#include <QEvent>

namespace dovan {

DovanArcadeMacWindowObserver::DovanArcadeMacWindowObserver(QWidget& view)
    : m_view(view)
{
    m_activityUpdate.setSingleShot(true);
    connect(&m_activityUpdate, &QTimer::timeout, this, &DovanArcadeMacWindowObserver::reportActivity);
    view.installEventFilter(this);
}

bool DovanArcadeMacWindowObserver::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The view may have joined its window only after construction. Qt keeps a repeated filter
        // once.
        if (watched == &m_view && !m_view.isWindow())
            m_view.window()->installEventFilter(this);
        [[fallthrough]];
    case QEvent::ActivationChange:
    // Restarting the timer merges a burst of events into one report.
    case QEvent::WindowStateChange: m_activityUpdate.start(0); break;
    case QEvent::Close: emit closing(); break;
    default: break;
    }
    return false;
}

void DovanArcadeMacWindowObserver::reportActivity()
{
    const bool isActive = m_view.isActiveWindow() && !m_view.window()->isMinimized();
    // An empty optional equals neither value, so the first report always goes out.
    if (std::exchange(m_lastActivity, isActive) != isActive)
        emit activityChanged(isActive);
}

} // namespace dovan
