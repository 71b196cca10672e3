/*
 * Keeps the check box, the stored preference and the desktop's login item in step. A click first
 * passes the wish to the item and then reads the item back, so the preference ends up with what
 * was really registered rather than with what was clicked.
 */
#include "Dovan/settings/start/LaunchAtLoginSettingSection.h"

#include <QEvent>

namespace dovan {

LaunchAtLoginSettingSection::LaunchAtLoginSettingSection(AppState& appState, platform::LoginItem loginItem)
    : SettingToggle(appState, {&AppState::launchAtLogin, &AppState::setLaunchAtLogin}, tr("Launch at login"),
                    tr("Launches Dovan automatically when you sign in"))
    , m_appState(appState)
    , m_loginItem(std::move(loginItem))
{
    connect(this, &Toggle::clicked, this, [this](bool isOn) {
        m_loginItem.setRegistered(isOn);
        syncFromSystem();
    });
    syncFromSystem();
}

bool LaunchAtLoginSettingSection::event(QEvent* event)
{
    // The user may have just come back from the desktop's own list of login items.
    if (event->type() == QEvent::WindowActivate)
        syncFromSystem();
    // The base class still has to see the activation, since it is only observed here and not
    // consumed.
    return SettingToggle::event(event);
}

void LaunchAtLoginSettingSection::syncFromSystem()
{
    // Writes only on a difference, so returning to the window with nothing changed does not touch
    // the preference.
    if (const bool isRegistered = m_loginItem.isRegistered(); isRegistered != m_appState.launchAtLogin())
        m_appState.setLaunchAtLogin(isRegistered);
}

} // namespace dovan
