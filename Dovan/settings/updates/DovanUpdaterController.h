// Tells the user about updates: in a window when they ask, and with a notification when Dovan finds one by itself.
#pragma once

#include "Dovan/engine/DovanEngine.h"
#include "Dovan/settings/updates/UpdateChecker.h"
#include "Dovan/views/SingleWindow.h"

namespace dovan {

/// Scheduled checks run for as long as it lives.
class DovanUpdaterController : public QObject {
public:
    DovanUpdaterController(DovanEngine& engine, const platform::BuildInfo& info, platform::HttpClient& http);

    /// Withdraws the notification, and shows the check's progress and outcome.
    void checkForUpdates();

private:
    LocalNotificationManager& m_notifications;
    UpdateChecker m_checker;
    SingleWindow m_window;
};

} // namespace dovan
