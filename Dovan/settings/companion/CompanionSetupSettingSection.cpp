#include "Dovan/settings/companion/CompanionSetupSettingSection.h"

#include "Dovan/engine/settings/SettingKeys.h"
#include "Dovan/settings/companion/CompanionTutorialSheet.h"
#include "Quillox/foundation/layout/Layout.h"
#include "Quillox/foundation/presentation/Sheet.h"

using namespace quillox;

namespace dovan {

namespace {

QString peersText(qint64 connectedPeerCount)
{
    if (connectedPeerCount == 1)
        return CompanionSetupSettingSection::tr("Connected to 1 companion device");
    if (connectedPeerCount > 1)
        return CompanionSetupSettingSection::tr("Connected to %1 companion devices").arg(connectedPeerCount);
    return CompanionSetupSettingSection::tr("Ready for pairing");
}

} // namespace

CompanionStatusLine companionStatusLine(bool isSetupEnabled, const QString& errorMessage, bool isServiceRunning,
                                        qint64 connectedPeerCount, const QString& relayProblem)
{
    if (!isSetupEnabled)
        return {CompanionSetupSettingSection::tr("Not set up"), Color::gray};
    if (!errorMessage.isEmpty())
        return {CompanionSetupSettingSection::tr("Setup issue: %1").arg(errorMessage), Color::red};
    if (!isServiceRunning)
        return {CompanionSetupSettingSection::tr("Starting companion service…"), Color::orange};
    if (!relayProblem.isEmpty())
        return {peersText(connectedPeerCount) + " \u2014 " + relayProblem, Color::orange};
    return {peersText(connectedPeerCount), connectedPeerCount > 0 ? Color::green : Color::orange};
}

CompanionSetupSettingSection::CompanionSetupSettingSection(platform::PreferenceStore& defaults,
                                                           CompanionBridgeBootstrapper* bridge)
    : DovanSettingsRow(tr("Companion App"), Align::firstBaseline)
    , m_defaults(defaults)
    , m_bridge(bridge)
    , m_setUp(new Button(tr("Set Up"), {}, [this] { updateSetup(true); }))
    , m_disable(new Button(tr("Disable"), {}, [this] { updateSetup(false); }))
    , m_status(new SettingsStatusLEDRow)
{
    m_setUp->setAccessibleName(tr("Set Up Companion App"));
    m_disable->setAccessibleName(tr("Disable Companion"));
    auto* tutorial = new Button(tr("Tutorial"), {}, [this] { showTutorial(); });
    tutorial->setAccessibleName(tr("Companion Tutorial"));

    const auto& spacing = settingsTokens.family.spacing;
    setContent({Row{spacing.medium, {m_setUp, m_disable, tutorial, Stretch{}}},
                new DovanSettingsHelp(tr("Pair Dovan with your iPhone to monitor your computer.")), m_status});

    if (m_bridge)
        connect(m_bridge, &CompanionBridgeBootstrapper::statusDidChange, this, [this] { refreshBridgeStatus(); });
    connect(&m_defaults, &platform::PreferenceStore::changed, this, [this](const QString& key) {
        if (key == keys::companionSetupEnabled)
            refreshBridgeStatus();
    });
    refreshBridgeStatus();
}

void CompanionSetupSettingSection::updateSetup(bool isEnabled)
{
    if (m_bridge)
        m_bridge->setSetupEnabled(isEnabled);
    refreshBridgeStatus();
}

void CompanionSetupSettingSection::refreshBridgeStatus()
{
    const bool isEnabled = m_defaults.boolean(keys::companionSetupEnabled);
    // The button that takes the place of the one pressed takes its focus too, rather than the next in the row.
    const bool hadFocus = m_setUp->hasFocus() || m_disable->hasFocus();
    m_setUp->setVisible(!isEnabled);
    m_disable->setVisible(isEnabled);
    if (hadFocus)
        (isEnabled ? m_disable : m_setUp)->setFocus(Qt::OtherFocusReason);
    const bool isRunning = m_bridge && m_bridge->isRunning();
    const qint64 count = m_bridge ? std::max<qint64>(m_bridge->connectedPeerCount(), 0) : 0;
    const QString error = m_bridge ? m_bridge->lastErrorMessage().value_or(QString()) : QString();
    const QString relayProblem =
        m_bridge && !m_bridge->cloudRelayReady() ? m_bridge->cloudRelayStatusMessage() : QString();
    const auto line = companionStatusLine(isEnabled, error, isRunning, count, relayProblem);
    m_status->setStatus(line.text, line.color);
}

void CompanionSetupSettingSection::showTutorial()
{
    auto* sheet = new CompanionTutorialSheet;
    appReplacingSheet(this, sheet);
}

} // namespace dovan
