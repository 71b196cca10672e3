/*
 * Takes sleep holds from the inhibitor according to a configuration and keeps them fresh. apply()
 * compares what is wanted with what is held, and power changes, wake-ups and timers lead back to
 * it. A hold may be answered late: followHold() then settles it and tells the listeners. Renewals
 * live beside the current holds until settleRenewal() picks which one stays.
 */
#include "Dovan/engine/awake/CaffeinateManager.h"

#include <QLoggingCategory>

using namespace std::chrono_literals;
using platform::HoldKind;

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logHolds, "dovan.holds")

constexpr auto lidReassertionInterval = 45s;
constexpr std::array lidReassertionDelays{700ms, 1800ms};
// Ordered from gravest to least grave, because refusedHold() returns the first refused kind it
// meets here.
constexpr std::array holdKinds{HoldKind::idleSleep, HoldKind::lidSwitch, HoldKind::displaySleep};

const char* nameOf(HoldKind kind)
{
    return kind == HoldKind::idleSleep   ? "idle sleep"
        : kind == HoldKind::displaySleep ? "display sleep"
                                         : "clamshell sleep";
}

} // namespace

CaffeinateManager::CaffeinateManager(platform::SleepInhibitor& inhibitor, platform::PowerSource& power,
                                     platform::Clock& clock)
    : m_inhibitor(inhibitor)
    , m_power(power)
    , m_clock(clock)
{
    connect(&power, &platform::PowerSource::changed, this, &CaffeinateManager::followPowerChange);
    // After a wake-up every current hold is taken anew, also outside lid mode, where
    // followPowerChange() returns at once.
    connect(&power, &platform::PowerSource::didWake, this, [this] {
        for (const auto kind : holdKinds)
            renew(kind);
        followPowerChange();
    });
}

void CaffeinateManager::apply(Configuration configuration)
{
    m_configuration = configuration;
    const bool isLidMode = configuration.keepsAwakeWithClosedLid;
    // The previous state is kept for the check at the end, which has to tell a lid hold taken back
    // from the system from one that is simply new.
    const bool wasHandedOver =
        std::exchange(m_isHandedOver, isLidMode && m_power.isOnACPower() && m_power.hasActiveExternalDisplay());

    setHeld(HoldKind::idleSleep, true);
    setHeld(HoldKind::displaySleep, !configuration.allowsDisplaySleep);
    setHeld(HoldKind::lidSwitch, isLidMode && !m_isHandedOver);

    if (!isLidMode) {
        m_regularReassertion.cancel();
        m_delayedReassertions = {};
    } else if (!m_regularReassertion.isActive()) {
        // Started only when idle. reassertLid() itself ends up in apply(), and restarting here
        // would keep shifting the interval.
        m_regularReassertion = m_clock.every(lidReassertionInterval, [this] { reassertLid(); });
    }
    // Outside lid mode the hold has just been dropped and does not count as refused, so turning
    // the mode off emits nothing. A hold still awaiting answers is reported later, through
    // refusedOnceAnswered().
    if (wasHandedOver && isRefused(HoldKind::lidSwitch))
        emit lidProtectionLost();
}

bool CaffeinateManager::isGranted(HoldKind kind) const
{
    return m_holds.contains(kind) && m_holds.at(kind)->isGranted();
}

bool CaffeinateManager::isRefused(HoldKind kind) const
{
    return m_holds.contains(kind) && !m_holds.at(kind)->isGranted() && !m_holds.at(kind)->isAwaitingAnswers();
}

std::optional<HoldKind> CaffeinateManager::refusedHold() const
{
    for (const auto kind : holdKinds) {
        if (isRefused(kind))
            return kind;
    }
    return std::nullopt;
}

bool CaffeinateManager::isAwaitingAnswers() const
{
    return std::ranges::any_of(m_holds, [](const auto& entry) { return entry.second->isAwaitingAnswers(); });
}

void CaffeinateManager::setHeld(HoldKind kind, bool isWanted)
{
    if (!isWanted) {
        m_holds.erase(kind);
        m_renewals.erase(kind);
        // Clearing the renewal and the unanswered mark with the hold keeps the rule that
        // followHold() relies on: a kind marked unanswered has an entry in m_holds.
        m_unanswered.erase(kind);
    } else if (!m_holds.contains(kind)) {
        m_holds[kind] = takeHold(kind);
        if (m_holds[kind]->isAwaitingAnswers())
            m_unanswered.insert(kind);
        else if (isRefused(kind))
            qCWarning(logHolds, "[Dovan] Failed to disable %s: no service granted it", nameOf(kind));
    }
}

std::unique_ptr<platform::SleepHold> CaffeinateManager::takeHold(HoldKind kind)
{
    return m_inhibitor.hold(kind, [this, kind] { followHold(kind); });
}

void CaffeinateManager::followHold(HoldKind kind)
{
    // The renewal goes first, since settling it may replace the hold and clear the unanswered mark
    // that the next step looks at.
    if (m_renewals.contains(kind) && !m_renewals.at(kind)->isAwaitingAnswers())
        settleRenewal(kind);
    if (m_unanswered.contains(kind) && !m_holds.at(kind)->isAwaitingAnswers()) {
        m_unanswered.erase(kind);
        if (isRefused(kind)) {
            qCWarning(logHolds, "[Dovan] Failed to disable %s: no service granted it", nameOf(kind));
            emit refusedOnceAnswered(kind);
        }
    }
    emit grantsChanged();
}

void CaffeinateManager::renew(HoldKind kind)
{
    if (!m_holds.contains(kind))
        return;
    // Take the new hold before dropping the old one, or the desktop may sleep in between.
    m_renewals[kind] = takeHold(kind);
    if (!m_renewals[kind]->isAwaitingAnswers())
        settleRenewal(kind);
}

void CaffeinateManager::settleRenewal(HoldKind kind)
{
    // Needs an existing renewal, which both callers check. If the old hold is granted and the new
    // one refused, the new one ends with this scope and the old one stays; in the other cases the
    // new one takes over.
    auto next = std::move(m_renewals.extract(kind).mapped());
    if (next->isGranted() || !isGranted(kind)) {
        m_holds[kind] = std::move(next);
        m_unanswered.erase(kind);
    }
}

void CaffeinateManager::reassertLid()
{
    renew(HoldKind::lidSwitch);
    reevaluateNativeHandover();
}

void CaffeinateManager::followPowerChange()
{
    if (!m_configuration.keepsAwakeWithClosedLid)
        return;
    // Checked at once and again after 700 ms and 1800 ms. A further change puts new timers in the
    // same two slots.
    reevaluateNativeHandover();
    // Docks report their power and their displays at different moments.
    for (size_t index = 0; index < lidReassertionDelays.size(); ++index)
        m_delayedReassertions[index] = m_clock.after(lidReassertionDelays[index], [this] { reassertLid(); });
}

} // namespace dovan
