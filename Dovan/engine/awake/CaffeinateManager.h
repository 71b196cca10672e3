// The holds of one spell of keeping awake. They end with it.
#pragma once

#include "Platform/power/PowerSource.h"
#include "Platform/power/SleepInhibitor.h"
#include "Platform/time/Clock.h"

#include <array>
#include <map>
#include <set>

namespace dovan {

class CaffeinateManager : public QObject {
    Q_OBJECT

public:
    struct Configuration {
        bool allowsDisplaySleep = false;
        bool keepsAwakeWithClosedLid = false;
    };

    CaffeinateManager(platform::SleepInhibitor& inhibitor, platform::PowerSource& power, platform::Clock& clock);

    /// Takes and drops only the holds that differ, so the others have no gap.
    void apply(Configuration configuration);
    /// With an external display and external power the system itself stays awake behind a closed lid.
    void reevaluateNativeHandover() { apply(m_configuration); }

    bool isGranted(platform::HoldKind kind) const;
    /// Whether the hold is wanted, no service has granted it, and the services have answered or had their time.
    bool isRefused(platform::HoldKind kind) const;
    /// The gravest of the refused holds.
    std::optional<platform::HoldKind> refusedHold() const;
    /// Whether some hold is too new to be called granted or refused.
    bool isAwaitingAnswers() const;

signals:
    /// The system was in charge of the lid, no longer is, and refused to give it back.
    void lidProtectionLost();
    /// A service granted a hold that none had granted, or took back the last grant of one, or a new hold's answers
    /// are all in.
    void grantsChanged();
    /// A hold that was still awaiting its answers when it was taken has been refused.
    void refusedOnceAnswered(platform::HoldKind kind);

private:
    void setHeld(platform::HoldKind kind, bool isWanted);
    std::unique_ptr<platform::SleepHold> takeHold(platform::HoldKind kind);
    void followHold(platform::HoldKind kind);
    void renew(platform::HoldKind kind);
    /// Keeps the renewal once it is answered, unless it is refused where the hold that it would replace is granted.
    void settleRenewal(platform::HoldKind kind);
    void reassertLid();
    void followPowerChange();

    platform::SleepInhibitor& m_inhibitor;
    platform::PowerSource& m_power;
    platform::Clock& m_clock;
    Configuration m_configuration;
    bool m_isHandedOver = false;
    std::map<platform::HoldKind, std::unique_ptr<platform::SleepHold>> m_holds;
    /// Taken again while the holds above stand, until their answers are in.
    std::map<platform::HoldKind, std::unique_ptr<platform::SleepHold>> m_renewals;
    /// Holds taken while their answers were still to come, and not yet told as granted or refused.
    std::set<platform::HoldKind> m_unanswered;
    platform::Timer m_regularReassertion;
    std::array<platform::Timer, 2> m_delayedReassertions;
};

} // namespace dovan
