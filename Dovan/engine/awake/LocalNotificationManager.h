// The notifications that Dovan shows, with their texts.
#pragma once

#include "Platform/notifications/Notifier.h"
#include "Platform/power/SleepInhibitor.h"

#include <QCoreApplication>

#include <chrono>

namespace dovan {

class LocalNotificationManager {
    Q_DECLARE_TR_FUNCTIONS(LocalNotificationManager)

public:
    static constexpr auto updateAvailableNotificationIdentifier = "dovan.updateAvailable";

    explicit LocalNotificationManager(platform::Notifier& notifier)
        : m_notifier(notifier)
    {
    }

    /// No desktop asks the user, so this only makes sure that a notification server is running.
    void requestAuthorizationIfNeeded() { m_notifier.startServer(); }

    /// An interval of zero means indefinitely.
    void postStateChangedNotification(bool isActive, std::chrono::seconds interval);
    /// Stands in for the state notification when no service granted one of the holds.
    void postHoldRefusedNotification(platform::HoldKind kind) { postState(holdRefusedText(kind)); }
    /// What the user is told when no service granted the hold, here and wherever else Dovan says it.
    static QString holdRefusedText(platform::HoldKind kind);
    /// Always beeps, since a notification cannot be seen behind a closed lid.
    void postClosedLidSleepWarning(bool includeNotification);
    void postUpdateAvailableNotification();
    /// Said once, when Dovan could read only some of its settings. Shown even with notifications off, since settings
    /// that the user chose have gone back to their defaults.
    void postUnreadableSettingsNotification(const QString& keptAs);
    void removeUpdateAvailableNotification();

private:
    static QString spelledOut(std::chrono::seconds duration);
    void postState(const QString& body);

    platform::Notifier& m_notifier;
};

} // namespace dovan
