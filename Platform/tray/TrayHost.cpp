/*
 * Tells which program owns the notifier watcher's name and how its panel can be expected to
 * behave. current() takes a snapshot of that program and the desktop's names, and the other
 * methods match the two against fixed lists, so StatusItem can decide on a menu, click places,
 * icon colours and a dark look.
 */
#include "Platform/tray/TrayHost.h"

#include "Platform/bus/BusObject.h"
#include <QFile>

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr auto watcherName = "org.kde.StatusNotifierWatcher";

/// Matched against the program's path: Xfce's tray runs in a wrapper beneath its own folder, MATE's in an applet.
constexpr std::array menuOnlyPrograms{"/xfce4/",    "xfce4-panel", "mate-panel", "notification-area-applet",
                                      "lxqt-panel", "gnome-shell"};
constexpr std::array passingPrograms{"plasmashell", "kded5", "kded6", "waybar"};
constexpr std::array menuOnlyDesktops{"XFCE", "MATE", "LXQt", "GNOME", "Unity", "Budgie"};

// The kernel separates the arguments with null bytes, so "/usr/bin/waybar", null, "-c" gives
// "/usr/bin/waybar". A file that cannot be opened gives an empty string.
QString programOf(uint processID)
{
    QFile file(QString("/proc/%1/cmdline").arg(processID));
    const QByteArray commandLine = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return QString::fromLocal8Bit(commandLine.left(commandLine.indexOf('\0')));
}

} // namespace

// The program outweighs the desktop: waybar under XFCE gives false. The desktop decides when the
// program is unknown or empty, so "ubuntu:GNOME" then gives true.
bool TrayHost::showsOnlyMenus() const
{
    const auto named = [this](const char* fragment) { return program.contains(QLatin1String(fragment)); };
    if (std::ranges::any_of(menuOnlyPrograms, named))
        return true;
    if (std::ranges::any_of(passingPrograms, named))
        return false;
    return std::ranges::any_of(menuOnlyDesktops, [this](const char* name) {
        return desktopNames.contains(QLatin1String(name), Qt::CaseInsensitive);
    });
}

bool TrayHost::sendsClickPlace() const
{
    constexpr std::array misplacing{"notification-area-applet", "mate-panel", "waybar"};
    return std::ranges::none_of(misplacing, [this](const char* name) { return program.contains(QLatin1String(name)); });
}

// Where this is false, StatusItem passes no icon name and the host gets the painted pictures.
bool TrayHost::coloursSymbolicIcons() const
{
    constexpr std::array colouring{"/xfce4/", "xfce4-panel", "plasmashell", "kded5", "kded6"};
    return std::ranges::any_of(colouring, [this](const char* name) { return program.contains(QLatin1String(name)); });
}

bool TrayHost::isDarkByDefault() const
{
    return program.contains(QLatin1String("waybar")) || desktopNames.contains(QLatin1String("GNOME"));
}

TrayHost TrayHost::current()
{
    TrayHost host{{}, qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':', Qt::SkipEmptyParts)};
    const BusObject bus{Bus::session, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"};
    // The bus itself answers this blocking call, not the watcher, so a hung watcher does not hold
    // it up. Without an owner the program stays empty.
    const auto reply = bus.callAndWait("GetConnectionUnixProcessID", {QString(watcherName)});
    if (succeeded(reply))
        host.program = programOf(reply.arguments().value(0).toUInt());
    return host;
}

} // namespace platform
