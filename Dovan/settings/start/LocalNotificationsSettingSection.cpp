/*
 * Puts a toggle above two buttons and a note, and decides which of these helpers the user sees.
 * The decision rests on two things: whether notifications are wanted, read from the AppState, and
 * the authorization, which is worked out from the notifier. A change of the server recomputes the
 * authorization and then the widgets, while a change of the AppState only recomputes the widgets.
 */
#include "Dovan/settings/start/LocalNotificationsSettingSection.h"

#include "Dovan/settings/SettingToggle.h"
#include "Dovan/views/DovanSettingsForm.h"
#include "Platform/desktop/SystemSettings.h"
#include "Quillox/foundation/Views.h"

using namespace quillox;

namespace dovan {
namespace {
constexpr auto settingsPage = platform::SystemSettingsPage::notifications;
}

LocalNotificationsSettingSection::LocalNotificationsSettingSection(AppState& appState, platform::Notifier& notifier)
    : m_appState(appState)
    , m_notifier(notifier)
    , m_requestButton(new Button(tr("Allow Notifications"), {}, [this] { requestAuthorization(); }))
    , m_settingsButton(new Button(tr("Allow Notifications"), {}, [] { platform::openSystemSettings(settingsPage); }))
    , m_missingServerNote(new DovanSettingsHelp(tr("No notification service is running on this desktop.")))
{
    m_requestButton->setObjectName("dovan.notifications.request");
    m_settingsButton->setObjectName("dovan.notifications.settings");
    auto* toggle = new SettingToggle(appState, {&AppState::showNotification, &AppState::setShowNotification},
                                     tr("Show a notification when Dovan turns on or off"),
                                     tr("Shows a local notification when Dovan changes active state"));
    const int spacing = settingsTokens.family.spacing.small;
    Column{spacing, {toggle, m_requestButton, m_settingsButton, m_missingServerNote}}.attachTo(this);

    connect(toggle, &Toggle::clicked, this, [this](bool isOn) {
        // Only a click that switches the toggle on asks for a server. A preference that changes in
        // another way merely updates the helpers.
        if (isOn)
            requestAuthorization();
    });
    connect(&appState, &AppState::changed, this, [this] { showStatus(); });
    connect(&notifier, &platform::Notifier::serverChanged, this, [this] { refreshAuthorizationStatus(); });
    refreshAuthorizationStatus();
}

void LocalNotificationsSettingSection::requestAuthorization()
{
    if (m_authorization == Authorization::authorized)
        return;
    m_notifier.startServer();
    // Must be set before the refresh, which reads a missing server as `denied` only once the
    // question was asked. In the other order, a failed attempt would still count as
    // `notDetermined` and the request button would stay.
    m_hasAsked = true;
    refreshAuthorizationStatus();
}

void LocalNotificationsSettingSection::refreshAuthorizationStatus()
{
    // A running server wins over an earlier failure. `m_hasAsked` is not reset, so a server that
    // stops after a request leads to `denied`.
    if (m_notifier.isServerRunning())
        m_authorization = Authorization::authorized;
    else
        m_authorization = m_hasAsked ? Authorization::denied : Authorization::notDetermined;
    showStatus();
}

void LocalNotificationsSettingSection::showStatus()
{
    const bool isWanted = m_appState.showNotification();
    const bool isDenied = isWanted && m_authorization == Authorization::denied;
    m_requestButton->setVisible(isWanted && m_authorization == Authorization::notDetermined);
    // The two buttons share a title but need different states, so they never appear together. The
    // note can appear without this button, when the desktop has no command that opens the page.
    m_settingsButton->setVisible(isDenied && !platform::systemSettingsCommand(settingsPage).isEmpty());
    m_missingServerNote->setVisible(isDenied);
}

} // namespace dovan
