#include "Platform/tray/TrayHost.h"

#include <gtest/gtest.h>

using platform::TrayHost;

namespace {

TEST(TrayHost, OffersAMenuOnlyWhereThePanelPassesNoRightClickOn)
{
    struct Case {
        QString program;
        QString desktop;
        bool showsOnlyMenus;
        bool sendsClickPlace;
    };
    const QList<Case> cases{
        {"/usr/lib/x86_64-linux-gnu/xfce4/panel/wrapper-2.0", "XFCE", true, true},
        {"/usr/lib/mate-panel/notification-area-applet", "MATE", true, false},
        {"lxqt-panel", "LXQt", true, true},
        {"/usr/bin/gnome-shell", "GNOME", true, true},
        {"/usr/bin/plasmashell", "KDE", false, true},
        {"/usr/bin/kded5", "KDE", false, true},
        // What the desktop is called does not outweigh what the panel is.
        {"waybar", "GNOME", false, false},
        // A host of unknown make is taken to behave like its desktop's own.
        {"/usr/bin/snixembed", "XFCE", true, true},
        {"/usr/bin/snixembed", "sway", false, true},
        {{}, "ubuntu:GNOME", true, true},
    };
    for (const auto& entry : cases) {
        const TrayHost host{entry.program, entry.desktop.split(':')};
        EXPECT_EQ(host.showsOnlyMenus(), entry.showsOnlyMenus) << entry.program.toStdString();
        EXPECT_EQ(host.sendsClickPlace(), entry.sendsClickPlace) << entry.program.toStdString();
    }
}

} // namespace
