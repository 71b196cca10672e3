// The program that draws status items on this desktop, and what it does with a click on one.
#pragma once

#include <QStringList>

namespace platform {

struct TrayHost {
    /// The path by which the notifier watcher's owner was started; empty where it is not known.
    QString program;
    /// XDG_CURRENT_DESKTOP, split.
    QStringList desktopNames;

    /// Some hosts open an item's menu on a right click and never pass the click on. An item there must offer its
    /// actions as a menu; elsewhere a menu would take the right click for itself.
    bool showsOnlyMenus() const;
    /// Whether the place that it sends with a click is where the click was on the screen. MATE's tray sends the
    /// left edge of the screen below the panel, and waybar the place within the icon.
    bool sendsClickPlace() const;
    /// Whether it draws an item's named symbolic icon in the panel's own colours, as Xfce's tray and Plasma's do.
    /// MATE's, LXQt's and waybar draw it in the colour it was made in, whatever the panel's.
    bool coloursSymbolicIcons() const;
    /// Whether its panel is dark unless the user has restyled it, as GNOME's top bar and waybar's own style are.
    bool isDarkByDefault() const;

    /// Asks the bus who owns the watcher. Waits briefly.
    static TrayHost current();
};

} // namespace platform
