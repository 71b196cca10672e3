#include "Dovan/settings/updates/DovanUpdaterController.h"

#include "Dovan/settings/updates/UpdateWindow.h"

namespace dovan {

DovanUpdaterController::DovanUpdaterController(DovanEngine& engine, const platform::BuildInfo& info,
                                               platform::HttpClient& http)
    : m_notifications(engine.notifications)
    , m_checker(info, engine.services.defaults, engine.services.clock, http)
{
    connect(&m_checker, &UpdateChecker::updateFoundInBackground, this,
            [this] { m_notifications.postUpdateAvailableNotification(); });
    connect(&engine.services.notifier, &platform::Notifier::activated, this, [this](const QString& identifier) {
        if (identifier == LocalNotificationManager::updateAvailableNotificationIdentifier)
            checkForUpdates();
    });
}

void DovanUpdaterController::checkForUpdates()
{
    m_notifications.removeUpdateAvailableNotification();
    m_window.present([this] { return new UpdateWindow(m_checker); });
    m_checker.check();
}

} // namespace dovan
