/*
 * Turns keeping awake on and off, and keeps the holds, the countdown, the controls and the
 * notifications in step. setActive() leads to start(), which makes a new CaffeinateManager and
 * countdown, or to stop(), which ends both. Since services may answer late, the notification and
 * the waiting callbacks can be put off until followGrants() sees that no answer is outstanding.
 * When the countdown reaches zero, it comes back through setActive(). Once prepareForTermination()
 * has begun, setActive() does nothing.
 */
#include "Dovan/engine/awake/DovanAwakeController.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/engine/routes/DeepLinkRoute.h"

using namespace std::chrono_literals;
using platform::HoldKind;

namespace dovan {

DovanAwakeController::DovanAwakeController(EngineServices services, PreferencesManager& preferences,
                                           LocalNotificationManager& notifications)
    : m_services(std::move(services))
    , m_preferences(preferences)
    , m_notifications(notifications)
{
    // Deep Control and companions change this setting too, and the holds must follow whoever did.
    connect(&m_services.defaults, &platform::PreferenceStore::changed, this, [this](const QString& key) {
        // While inactive nothing needs doing, as start() reads the setting afresh.
        if (key == keys::allowsDisplay && isActive())
            applyHolds();
    });
}

QString DovanAwakeController::remainingTimeDescription() const
{
    if (!isActive())
        return "inactive";
    // Whoever reads the time left would otherwise take the computer for kept awake.
    if (refusedHold() == platform::HoldKind::idleSleep)
        return sleepNotPreventedStatus;
    if (!m_countdown)
        return "indefinite";
    // The text is empty between starting a countdown and its first tick, which comes from the
    // event loop.
    return m_remainingText.isEmpty() ? "unknown" : m_remainingText;
}

void DovanAwakeController::setActive(bool isActive)
{
    if (m_termination != Termination::notBegun || isActive == this->isActive())
        return;
    if (isActive)
        start();
    else
        stop();
    m_services.center.post(notifications::didChangeActive, isActive);
    // Telling the user now could report success for a hold that is refused a moment later, so
    // followGrants() does it once the answers are in.
    m_isNotificationDue = isActive && m_manager->isAwaitingAnswers();
    if (!m_isNotificationDue)
        notifyUser();
    DovanTelemetryBridge::signalEvent(isActive ? "dovan_activated" : "dovan_deactivated");
    emit activeChanged(isActive);
    // Once the user has been told, so that the mode can be turned back off.
    if (isActive && m_manager && m_manager->isRefused(HoldKind::lidSwitch))
        emit closedLidRefused();
}

void DovanAwakeController::whenHoldsAnswered(std::function<void()> then)
{
    // A callback that has to wait runs when the last answer arrives, or from stop() if keeping
    // awake ends first.
    if (isActive() && m_manager->isAwaitingAnswers())
        m_answerWaiters.push_back(std::move(then));
    else
        then();
}

bool DovanAwakeController::refreshConfiguration()
{
    if (!isActive())
        return true;
    applyHolds();
    // Zero stands for no countdown. With 300 s running, an unchanged interval of 300 s lets it go
    // on, while 600 s or zero restarts or removes it.
    if (intervalSeconds() != (m_countdown ? m_countdown->duration() : 0s))
        restartCountdown();
    // A lid hold still awaiting its answers counts as success here; a later refusal is told by
    // closedLidRefused().
    return !m_manager->isRefused(HoldKind::lidSwitch);
}

void DovanAwakeController::restartCountdown()
{
    if (!isActive())
        return;
    // Clears the old text in both cases, and remembers whether listeners have one to take back.
    const bool hadText = !std::exchange(m_remainingText, {}).isEmpty();
    if (const auto interval = intervalSeconds(); interval > 0s) {
        m_countdown.emplace(m_services.clock, interval, std::bind_front(&DovanAwakeController::tick, this));
        return;
    }
    m_countdown.reset();
    m_services.controls.setRemainingStatus("Indefinite");
    if (hadText)
        emit remainingChanged({});
}

void DovanAwakeController::reevaluateNativeHandover()
{
    if (isActive())
        m_manager->reevaluateNativeHandover();
}

void DovanAwakeController::warnBeforeEndingClosedLidProtectionIfNeeded(bool includeNotification)
{
    // Without a granted lid hold no protection is about to end, so there is nothing to warn about.
    if (isActive() && m_manager->isGranted(HoldKind::lidSwitch))
        warnIfLidIsClosed(includeNotification);
}

bool DovanAwakeController::prepareForTermination()
{
    // stop() and the signals below run foreign code that may call this again. Such a call gets
    // false while the work is under way, and true once it is done.
    if (m_termination != Termination::notBegun)
        return m_termination == Termination::done;
    m_termination = Termination::underWay;
    if (isActive()) {
        stop();
        m_services.center.post(notifications::didChangeActive, false);
        emit activeChanged(false);
    }
    m_termination = Termination::done;
    return true;
}

void DovanAwakeController::start()
{
    m_activationStartDate = m_services.clock.now();
    m_services.controls.setAwakeActive(true);
    m_services.controls.setRemainingStatus("Starting");
    m_manager.emplace(m_services.inhibitor, m_services.power, m_services.clock);
    // Connected before applyHolds(), so that nothing the first holds report is missed.
    connect(&*m_manager, &CaffeinateManager::lidProtectionLost, this, [this] { warnIfLidIsClosed(true); });
    // What the user sees follows the services; the notification says what held at the start.
    connect(&*m_manager, &CaffeinateManager::grantsChanged, this, &DovanAwakeController::followGrants);
    connect(&*m_manager, &CaffeinateManager::refusedOnceAnswered, this, [this](HoldKind kind) {
        if (kind == HoldKind::lidSwitch)
            emit closedLidRefused();
    });
    applyHolds();
    restartCountdown();
}

void DovanAwakeController::stop()
{
    // Has to come before the manager is reset, because it asks the manager whether the lid hold is
    // granted.
    warnBeforeEndingClosedLidProtectionIfNeeded(true);
    m_manager.reset();
    m_countdown.reset();
    m_activationStartDate = {};
    m_remainingText.clear();
    m_isNotificationDue = false;
    m_services.controls.setAwakeActive(false);
    m_services.controls.setRemainingStatus(inactiveRemainingStatus);
    // Runs last, when the state is already cleared. The list is emptied first, so a callback may
    // call whenHoldsAnswered() without changing the list being walked.
    for (const auto& then : std::exchange(m_answerWaiters, {}))
        then();
}

void DovanAwakeController::followGrants()
{
    // Posts true as long as nothing is refused, which includes holds still awaiting answers.
    m_services.center.post(notifications::didChangeSleepProtection, !refusedHold());
    emit protectionChanged();
    if (m_manager->isAwaitingAnswers())
        return;
    // Clearing the flag first makes this a single notification per activation, however often
    // grants change afterwards.
    if (std::exchange(m_isNotificationDue, false))
        notifyUser();
    for (const auto& then : std::exchange(m_answerWaiters, {}))
        then();
}

void DovanAwakeController::applyHolds()
{
    // Applying the settings allows one new warning. The manager's own handover checks and renewals
    // do not pass through here, so repeated losses of the lid do not repeat it.
    m_hasWarnedAboutLid = false;
    m_manager->apply({.allowsDisplaySleep = m_services.defaults.boolean(keys::allowsDisplay),
                      .keepsAwakeWithClosedLid = m_services.defaults.boolean(keys::keepAwakeWithClosedLid)});
}

void DovanAwakeController::tick(std::chrono::seconds remaining)
{
    if (remaining == 0s) {
        signalActionInvoked(DeepLinkAction::deactivate, ActionSource::timer);
        // Destroys the countdown that is calling, hence the immediate return.
        setActive(false);
        return;
    }
    m_remainingText = formatRemainingTime(remaining);
    m_services.controls.setRemainingStatus(m_remainingText);
    emit remainingChanged(m_remainingText);
}

void DovanAwakeController::notifyUser()
{
    // A refusal is told even with notifications off: the user is about to rely on a protection that is not there.
    if (const auto refused = isActive() ? m_manager->refusedHold() : std::nullopt)
        m_notifications.postHoldRefusedNotification(*refused);
    else if (m_services.defaults.boolean(keys::showNotification))
        m_notifications.postStateChangedNotification(isActive(), intervalSeconds());
}

void DovanAwakeController::warnIfLidIsClosed(bool includeNotification)
{
    // The flag is set only if the lid is closed, so a call with an open lid does not use up the
    // one warning.
    if (m_services.power.isLidClosed() == true && !std::exchange(m_hasWarnedAboutLid, true))
        m_notifications.postClosedLidSleepWarning(includeNotification);
}

} // namespace dovan
