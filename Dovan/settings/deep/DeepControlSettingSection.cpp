#include "Dovan/settings/deep/DeepControlSettingSection.h"

#include "Dovan/engine/analytics/DovanTelemetryBridge.h"
#include "Dovan/views/Following.h"
#include "Dovan/views/SleepPreferenceHintView.h"

using namespace quillox;

namespace dovan {
namespace {

QString sessionNote(platform::UserInput::AccessLack lack)
{
    using enum platform::UserInput::AccessLack;
    if (lack == waylandSession)
        return DeepControlSettingSection::tr("Deep Control needs an X11 session, because Wayland lets no program move "
                                             "the pointer. You can choose one on the login screen.");
    return DeepControlSettingSection::tr("Deep Control needs the XTest extension of the X server to move the "
                                         "pointer, and this X server has none.");
}

} // namespace

DeepControlSettingSection::DeepControlSettingSection(DeepAwakeManager& deepAwake, const DovanAwakeController& awake)
    : DovanSettingsRow(tr("Deep Control"), Align::top)
    , m_deepAwake(deepAwake)
    , m_awake(awake)
    , m_permissionNote(new DovanSettingsHelp(tr("Requires accessibility permission.")))
    , m_sessionNote(new Label(sessionNote(deepAwake.accessLack()), "info.circle", TextStyle::footnote))
    , m_dial(new DeepAwakeToggle([this] { pressDial(); }))
{
    const auto& spacing = settingsTokens.family.spacing;
    // clang-format off
    setContent({Row{spacing.extraLarge, {
        Column{spacing.small, {
            new DovanSettingsHelp(tr("Keeps your presence active.")),
            new DovanSettingsHelp(tr("Does nothing when you are present.")),
            new DovanSettingsHelp(tr("Deep Control keeps your status green.")),
            m_permissionNote,
            m_status,
            m_sessionNote,
            new SleepPreferenceHintView(deepAwake),
        }}.expanding(),
        m_dial,
    }}.aligned(Align::top)});
    // clang-format on

    deepAwake.start();
    follow(deepAwake, this, [this] { showState(); });
    connect(&awake, &DovanAwakeController::protectionChanged, this, &DeepControlSettingSection::showStatus);
}

void DeepControlSettingSection::pressDial()
{
    if (!isSetUp()) {
        m_deepAwake.requestPermission();
        return;
    }
    const bool isOn = !m_deepAwake.isEnabled();
    m_deepAwake.setEnabled(isOn);
    DovanTelemetryBridge::signalEvent("deep_awake_" + enabledOrDisabled(isOn));
}

void DeepControlSettingSection::showState()
{
    using Face = DeepAwakeToggle::Face;
    m_dial->setFace(!isSetUp() ? Face::setUp : m_deepAwake.isEnabled() ? Face::on : Face::off);
    // Where nothing can grant the permission, the reason is shown at once rather than a request that cannot succeed.
    const auto lack = m_deepAwake.accessLack();
    m_permissionNote->setVisible(!isSetUp() && lack == platform::UserInput::AccessLack::none);
    m_sessionNote->setText(sessionNote(lack));
    m_sessionNote->setVisible(!isSetUp() && lack != platform::UserInput::AccessLack::none);
    showStatus();
}

void DeepControlSettingSection::showStatus()
{
    // Presence alone does not keep every desktop from sleeping, so this matters more than Deep Control's own state.
    if (m_awake.refusedHold() == platform::HoldKind::idleSleep)
        m_status->setStatus(tr("Sleep not prevented: no power service granted it"), Color::orange);
    else if (!isSetUp())
        m_status->setStatus(tr("Optional setup required"), Color::orange);
    else if (!m_deepAwake.isEnabled())
        m_status->setStatus(tr("Deep Control off"), Color::secondary);
    else if (!m_deepAwake.isAppActive())
        m_status->setStatus(tr("Dovan is inactive, Deep Control paused"), Color::secondary);
    else if (m_deepAwake.isSimulatingActivity())
        m_status->setStatus(tr("Simulating activity"), Color::green);
    else
        m_status->setStatus(tr("Standing By"), Color::orange);
}

} // namespace dovan
