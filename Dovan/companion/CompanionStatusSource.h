// How the companion bridge reads this machine's state and asks it to act. It never touches the engine otherwise.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace dovan {

class CompanionStatusSource {
public:
    virtual ~CompanionStatusSource() = default;

    virtual bool companionDovanEnabled() const = 0;
    virtual bool companionChargerConnected() const = 0;
    virtual bool companionClosedLidModeEnabled() const = 0;
    virtual bool companionAllowsDisplaySleep() const = 0;
    virtual bool companionDeepControlSimulatingActivity() const = 0;
    /// Deep Control can act on this session, as its settings show: a real X11 session with XTest.
    virtual bool companionDeepControlPermissionGranted() const = 0;
    /// Since keeping awake started; nothing while inactive.
    virtual std::optional<double> companionActiveDurationSeconds() const = 0;
    /// "inactive", "indefinite", the countdown's text, or "unknown" before its first tick; while no service prevents
    /// sleep, what the popover says instead.
    virtual QString companionRemainingTimeDescription() const = 0;
    /// On, and a service prevents sleep. Dovan stays on without one, and waits for one to come.
    virtual bool companionPreventsSleep() const = 0;
    /// Calls `then` once the services have answered the holds that keeping awake asked for, or at once when none is
    /// awaited, so that `companionPreventsSleep` is then the services' own answer.
    virtual void companionWhenSleepProtectionKnown(std::function<void()> then) { then(); }
    virtual std::optional<qint64> companionActiveIntervalIndex() const = 0;
    virtual std::optional<qint64> companionCustomDurationSeconds() const = 0;
    virtual std::optional<qint64> companionCustomDurationHours() const = 0;
    /// 0 dovan, 1 leaf, 2 caffeine.
    virtual std::optional<qint64> companionStatusIconIndex() const = 0;
    virtual std::optional<bool> companionUseCustomIcon() const = 0;

    virtual void companionSetDovanEnabled(bool isEnabled) = 0;
    // Each setter answers whether the stored state now is what was asked, not merely that it tried.
    virtual bool companionSelectDuration(qint64 intervalIndex, std::optional<qint64> customDurationSeconds) = 0;
    virtual bool companionSetDeepControlEnabled(bool isEnabled) = 0;
    virtual bool companionSetClosedLidModeEnabled(bool isEnabled) = 0;
    virtual bool companionSetAllowsDisplaySleep(bool isAllowed) = 0;
};

} // namespace dovan
