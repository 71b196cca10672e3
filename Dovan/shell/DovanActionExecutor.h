// Acts on the engine for the router, the popover, the settings window and the companions.
#pragma once

#include "Dovan/engine/DovanEngine.h"
#include "Dovan/shell/popover/DovanMenuBarActionHandling.h"

namespace dovan {

/// Whatever needs a window or the process itself is a signal, which the AppDelegate answers.
class DovanActionExecutor : public QObject, public DovanActionExecuting, public DovanMenuBarActionHandling {
    Q_OBJECT

public:
    /// `statusImage` gives the image that the status item shows now.
    DovanActionExecutor(DovanEngine& engine, std::function<QImage()> statusImage);

    bool dovanIsActive() const override { return m_engine.awake.isActive(); }
    void dovanOpenSettings(const QString& paneRawValue) override { emit settingsRequested(paneRawValue); }
    void dovanSetActive(bool isActive) override { m_engine.awake.setActive(isActive); }
    void dovanSelectInterval(qint64 index, std::optional<qint64> customDurationSeconds) override;
    void dovanSetChargerActivateEnabled(bool isEnabled) override;
    void dovanSetChargerDeactivateEnabled(bool isEnabled) override;
    void dovanSetDeepAwakeEnabled(bool isEnabled) override;
    void dovanSetClosedLidEnabled(bool isEnabled) override { applyClosedLidMode(isEnabled); }
    QString dovanStateDescription() const override;
    QString dovanRemainingTimeDescription() const override { return m_engine.awake.remainingTimeDescription(); }
    /// Stores and selects a custom duration; despite its name it starts nothing.
    void dovanStartCaffeinate(qint64 durationSeconds);

    bool menuBarDovanActive() const override { return dovanIsActive(); }
    QString menuBarDovanStatusTitle() const override;
    bool menuBarClosedLidModeEnabled() const override { return m_defaults.boolean(keys::keepAwakeWithClosedLid); }
    QImage menuBarStatusIcon() const override { return m_statusImage(); }
    int menuBarCustomDurationHours() const override;
    void menuBarToggleDovan() override { toggleAwake(ActionSource::menuBar); }
    void menuBarToggleClosedLidMode() override { applyClosedLidMode(!menuBarClosedLidModeEnabled()); }
    void menuBarSelectInterval(int index) override { applyActiveInterval(index); }
    void menuBarSetCustomDurationHours(int hours) override;
    void menuBarSetDeepControlEnabled(bool isEnabled) override { dovanSetDeepAwakeEnabled(isEnabled); }
    void menuBarOpenSettings() override { dovanOpenSettings({}); }
    void menuBarQuit() override { emit quitRequested(); }

    /// For the status item and the popover, which do not go through the router.
    void toggleAwake(ActionSource source);
    /// Selects the duration and, while active, starts it over. The suffix replaces the preset's name in analytics.
    void applyActiveInterval(qint64 index, const QString& analyticsSuffix = {});
    void applyCustomIntervalHours(qint64 hours);
    /// A mode that the system refuses is rolled back.
    void applyClosedLidMode(bool isEnabled);

signals:
    void settingsRequested(const QString& paneRawValue);
    void quitRequested();
    /// After a toggle from the status item or the popover, for the popover's review prompter.
    void awakeToggled(bool wasActive, bool fromPopover);

private:
    void storeCustomDuration(qint64 hours, qint64 seconds);
    void storeCustomSeconds(qint64 seconds);
    void publishClosedLidMode();
    /// Puts the mode last applied back, where the system would not hold the lid.
    void restoreClosedLidMode();

    DovanEngine& m_engine;
    platform::PreferenceStore& m_defaults;
    std::function<QImage()> m_statusImage;
    /// Not read from the preference, which the settings window writes before the change arrives here.
    bool m_appliedKeepAwakeWithClosedLid;
};

} // namespace dovan
