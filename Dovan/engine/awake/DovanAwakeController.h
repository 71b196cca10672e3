// Keeps the machine awake as the settings say, counts down, and tells everyone who follows the state.
#pragma once

#include "Dovan/engine/awake/CaffeinateManager.h"
#include "Dovan/engine/awake/Countdown.h"
#include "Dovan/engine/awake/EngineServices.h"
#include "Dovan/engine/awake/LocalNotificationManager.h"
#include "Dovan/engine/settings/PreferencesManager.h"

namespace dovan {

class DovanAwakeController : public QObject {
    Q_OBJECT

public:
    DovanAwakeController(EngineServices services, PreferencesManager& preferences,
                         LocalNotificationManager& notifications);

    bool isActive() const { return m_manager.has_value(); }
    /// Invalid while inactive.
    QDateTime activationStartDate() const { return m_activationStartDate; }
    /// Empty without a countdown, and until its first tick.
    QString remainingText() const { return m_remainingText; }
    /// "inactive", the popover's words while on with sleep not prevented, "indefinite", the countdown's text, or
    /// "unknown" before its first tick.
    QString remainingTimeDescription() const;
    /// The selected duration; zero means indefinite.
    std::chrono::seconds intervalSeconds() const { return m_preferences.selectedInterval(); }
    /// Active, and granted every hold that the settings ask for.
    bool hasConfirmedSleepProtection() const { return m_manager && !m_manager->refusedHold(); }
    /// While active: the gravest of the holds that the settings ask for and no service has granted.
    std::optional<platform::HoldKind> refusedHold() const
    {
        return m_manager ? m_manager->refusedHold() : std::nullopt;
    }

    /// Ignored once termination has begun.
    void setActive(bool isActive);
    /// Runs `then` once no hold is awaiting its services' answers: at once while none is, at the latest on stopping.
    void whenHoldsAnswered(std::function<void()> then);

    /// Brings the running holds and the countdown in line with the settings; the deadline stays unless the duration
    /// changed. False when closed-lid mode is on and the system refuses it.
    bool refreshConfiguration();
    /// Starts the selected duration over, if active.
    void restartCountdown();

    void reevaluateNativeHandover();
    /// Warns, once, when Dovan is all that keeps the machine awake behind its closed lid.
    void warnBeforeEndingClosedLidProtectionIfNeeded(bool includeNotification);

    /// Lets go of everything for good. False only while an earlier call is still under way.
    bool prepareForTermination();

signals:
    void activeChanged(bool isActive);
    /// The countdown's text; empty when a countdown gave way to an indefinite duration.
    void remainingChanged(const QString& text);
    /// While active, a service granted a hold that none had, or the last one that had it took it back.
    void protectionChanged();
    /// Keeping awake began with closed-lid mode on, and nothing would hold the lid.
    void closedLidRefused();

private:
    enum class Termination { notBegun, underWay, done };

    void start();
    void stop();
    void applyHolds();
    void tick(std::chrono::seconds remaining);
    void notifyUser();
    void followGrants();
    void warnIfLidIsClosed(bool includeNotification);

    EngineServices m_services;
    PreferencesManager& m_preferences;
    LocalNotificationManager& m_notifications;
    std::optional<CaffeinateManager> m_manager;
    std::optional<Countdown> m_countdown;
    QDateTime m_activationStartDate;
    QString m_remainingText;
    bool m_hasWarnedAboutLid = false;
    /// The user is told what holds once it is known.
    bool m_isNotificationDue = false;
    std::vector<std::function<void()>> m_answerWaiters;
    Termination m_termination = Termination::notBegun;
};

/// The status that the control state shows while Dovan is off.
inline constexpr auto inactiveRemainingStatus = "Inactive";
/// What the popover says, and companions are told, while Dovan is on but no service prevents sleep.
inline constexpr auto sleepNotPreventedStatus = "Sleep Not Prevented: No Power Service";

} // namespace dovan
