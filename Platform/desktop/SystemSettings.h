// Opens the page of the desktop's own settings program that serves a purpose.
#pragma once

#include <QStringList>

namespace platform {

enum class SystemSettingsPage {
    /// Every desktop keeps Do Not Disturb here too.
    notifications,
    /// Where keys are bound to commands.
    shortcuts,
    accessibility,
};

/// The program and its arguments on the running desktop. Empty when it has no such page or the program is missing.
QStringList systemSettingsCommand(SystemSettingsPage page);

/// Starts that command, without a shell. False when there is none or it does not start.
bool openSystemSettings(SystemSettingsPage page);

} // namespace platform
