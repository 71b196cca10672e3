#include "Platform/tray/TrayHost.h"

#include <gtest/gtest.h>

using platform::TrayHost;

namespace {

TEST(TrayHost, OffersAMenuOnlyWhereThePanelPassesNoRightClickOnAndANamedIconWhereThePanelColoursIt)
{
    struct Case {
        QString program;
        QString desktop;
        bool showsOnlyMenus;
        bool sendsClickPlace;
        bool coloursSymbolicIcons;
        bool isDarkByDefault;
    };
    const QList<Case> cases{
        {"/usr/lib/x86_64-linux-gnu/xfce4/panel/wrapper-2.0", "XFCE", true, true, true, false},
        {"/usr/lib/mate-panel/notification-area-applet", "MATE", true, false, false, false},
        {"lxqt-panel", "LXQt", true, true, false, false},
        {"/usr/bin/gnome-shell", "GNOME", true, true, false, true},
        {"/usr/bin/plasmashell", "KDE", false, true, true, false},
        {"/usr/bin/kded5", "KDE", false, true, true, false},
        // What the desktop is called does not outweigh what the panel is.
        {"waybar", "GNOME", false, false, false, true},
        {"waybar", "sway", false, false, false, true},
        // A host of unknown make is taken to behave like its desktop's own, but is not trusted to colour an icon.
        {"/usr/bin/snixembed", "XFCE", true, true, false, false},
        {"/usr/bin/snixembed", "sway", false, true, false, false},
        {{}, "ubuntu:GNOME", true, true, false, true},
    };
    for (const auto& entry : cases) {
        const TrayHost host{entry.program, entry.desktop.split(':')};
        EXPECT_EQ(host.showsOnlyMenus(), entry.showsOnlyMenus) << entry.program.toStdString();
        EXPECT_EQ(host.sendsClickPlace(), entry.sendsClickPlace) << entry.program.toStdString();
        EXPECT_EQ(host.coloursSymbolicIcons(), entry.coloursSymbolicIcons) << entry.program.toStdString();
        EXPECT_EQ(host.isDarkByDefault(), entry.isDarkByDefault) << entry.program.toStdString();
    }
}

} // namespace
