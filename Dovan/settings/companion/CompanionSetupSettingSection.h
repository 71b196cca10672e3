// The Start pane's "Companion App" row: switches the companion bridge, shows how it is doing, opens the tutorial.
#pragma once

#include "Dovan/companion/nearby/CompanionBridgeBootstrapper.h"
#include "Dovan/views/DovanSettingsForm.h"
#include "Dovan/views/SettingsStatusLEDRow.h"
#include "Quillox/foundation/controls/Button.h"

namespace dovan {

struct CompanionStatusLine {
    QString text;
    quillox::Color color;

    bool operator==(const CompanionStatusLine&) const = default;
};

/// What the bridge is doing, in the order in which the states take precedence. `relayProblem` is the cloud relay's
/// text while it is not ready, and empty otherwise.
CompanionStatusLine companionStatusLine(bool isSetupEnabled, const QString& errorMessage, bool isServiceRunning,
                                        qint64 connectedPeerCount, const QString& relayProblem = {});

class CompanionSetupSettingSection : public DovanSettingsRow {
    Q_OBJECT

public:
    /// Without a bridge the row only explains; the switch does nothing.
    CompanionSetupSettingSection(platform::PreferenceStore& defaults, CompanionBridgeBootstrapper* bridge);

    QString statusText() const { return m_status->text(); }

private:
    void updateSetup(bool isEnabled);
    void refreshBridgeStatus();
    void showTutorial();

    platform::PreferenceStore& m_defaults;
    QPointer<CompanionBridgeBootstrapper> m_bridge;
    quillox::Button* m_setUp;
    quillox::Button* m_disable;
    SettingsStatusLEDRow* m_status;
};

} // namespace dovan
