// Switches Dovan's notifications on or off, and helps when the desktop would not show them.
#pragma once

#include "Dovan/engine/settings/AppState.h"
#include "Platform/notifications/Notifier.h"

#include <QWidget>

namespace dovan {

class LocalNotificationsSettingSection : public QWidget {
    Q_OBJECT

public:
    LocalNotificationsSettingSection(AppState& appState, platform::Notifier& notifier);

private:
    /// No desktop asks the user: `authorized` means that a server runs, and `denied` that asking started none.
    enum class Authorization { notDetermined, denied, authorized };

    void requestAuthorization();
    void refreshAuthorizationStatus();
    void showStatus();

    AppState& m_appState;
    platform::Notifier& m_notifier;
    Authorization m_authorization = Authorization::notDetermined;
    bool m_hasAsked = false;
    QWidget* m_requestButton;
    QWidget* m_settingsButton;
    QWidget* m_missingServerNote;
};

} // namespace dovan
