// The application's side of CompanionStatusSource: the engine, and the executor that the settings also go through.
#pragma once

#include "Dovan/companion/CompanionStatusSource.h"
#include "Dovan/engine/DovanEngine.h"

namespace dovan {

class DovanCompanionSource final : public CompanionStatusSource {
public:
    explicit DovanCompanionSource(DovanEngine& engine);

    bool companionDovanEnabled() const override;
    bool companionChargerConnected() const override;
    bool companionClosedLidModeEnabled() const override;
    bool companionAllowsDisplaySleep() const override;
    bool companionDeepControlSimulatingActivity() const override;
    bool companionDeepControlPermissionGranted() const override;
    std::optional<double> companionActiveDurationSeconds() const override;
    QString companionRemainingTimeDescription() const override;
    bool companionPreventsSleep() const override;
    void companionWhenSleepProtectionKnown(std::function<void()> then) override;
    std::optional<qint64> companionActiveIntervalIndex() const override;
    std::optional<qint64> companionCustomDurationSeconds() const override;
    std::optional<qint64> companionCustomDurationHours() const override;
    std::optional<qint64> companionStatusIconIndex() const override;
    std::optional<bool> companionUseCustomIcon() const override;

    void companionSetDovanEnabled(bool isEnabled) override;
    bool companionSelectDuration(qint64 intervalIndex, std::optional<qint64> customDurationSeconds) override;
    bool companionSetDeepControlEnabled(bool isEnabled) override;
    bool companionSetClosedLidModeEnabled(bool isEnabled) override;
    bool companionSetAllowsDisplaySleep(bool isAllowed) override;

private:
    void applyClosedLidModeDirectly(bool isEnabled);

    DovanEngine& m_engine;
    platform::PreferenceStore& m_defaults;
};

} // namespace dovan
