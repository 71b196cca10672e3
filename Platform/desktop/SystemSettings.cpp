/*
 * Picks a settings command from a fixed table by the running desktop and the wanted page, and
 * starts it detached, so it can outlive this program. A row counts only if its program is
 * installed, and the first such row wins.
 */
#include "Platform/desktop/SystemSettings.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

using enum SystemSettingsPage;

struct Location {
    /// As XDG_CURRENT_DESKTOP names it.
    const char* desktop;
    SystemSettingsPage page;
    const char* command;
};

// Commands are split at single spaces, so neither a program nor an argument may contain one. A
// desktop without a row for a page, such as LXQt for accessibility, yields no command.
constexpr Location locations[] = {
    {"GNOME", notifications, "gnome-control-center notifications"},
    {"GNOME", shortcuts, "gnome-control-center keyboard"},
    {"GNOME", accessibility, "gnome-control-center universal-access"},
    {"KDE", notifications, "systemsettings kcm_notifications"},
    {"KDE", shortcuts, "systemsettings kcm_keys"},
    {"KDE", accessibility, "systemsettings kcm_access"},
    {"XFCE", notifications, "xfce4-notifyd-config"},
    {"XFCE", shortcuts, "xfce4-keyboard-settings"},
    {"XFCE", accessibility, "xfce4-accessibility-settings"},
    {"X-Cinnamon", notifications, "cinnamon-settings notifications"},
    {"X-Cinnamon", shortcuts, "cinnamon-settings keyboard"},
    {"X-Cinnamon", accessibility, "cinnamon-settings accessibility"},
    {"MATE", notifications, "mate-notification-properties"},
    {"MATE", shortcuts, "mate-keybinding-properties"},
    {"MATE", accessibility, "mate-at-properties"},
    {"LXQt", notifications, "lxqt-config-notificationd"},
    {"LXQt", shortcuts, "lxqt-config-globalkeyshortcuts"},
};

} // namespace

QStringList systemSettingsCommand(SystemSettingsPage page)
{
    // Another desktop's program may be installed too, but its settings would have no effect here.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':');
    for (const Location& location : locations) {
        if (location.page != page || !desktops.contains(location.desktop, Qt::CaseInsensitive))
            continue;
        QStringList command = QString(location.command).split(' ');
        // When the program is missing the search goes on, since a later row may serve another of
        // the named desktops.
        if (!QStandardPaths::findExecutable(command.first()).isEmpty())
            return command;
    }
    return {};
}

bool openSystemSettings(SystemSettingsPage page)
{
    const QStringList command = systemSettingsCommand(page);
    return !command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1));
}

} // namespace platform
