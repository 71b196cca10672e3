// Dovan on the panels and power managers that the desktops themselves ship, as a new user would meet them.
#include "tests/desktop/RunningDovan.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace test;

namespace {

constexpr int rightButton = 3;

/// Who holds Xfce's power manager back, as it lists them itself.
bool powerManagerListsDovan()
{
    return inhibitorsNameDovan("org.freedesktop.PowerManagement", "/org/freedesktop/PowerManagement/Inhibit",
                               "org.freedesktop.PowerManagement.Inhibit.GetInhibitors");
}

/// Whether the session manager lists Dovan's inhibitions of both idling and suspending, and no others of Dovan's.
bool sessionManagerListsDovan()
{
    uint flags = 0;
    const auto reply =
        busCall("org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager.GetInhibitors");
    for (const auto& match : QRegularExpression("'(/[^']*)'").globalMatch(reply)) {
        const auto path = match.captured(1);
        const auto inhibitor = [&](const QString& method) {
            return busCall("org.gnome.SessionManager", path, "org.gnome.SessionManager.Inhibitor." + method);
        };
        if (inhibitor("GetAppId").contains("com.pellworth.Dovan"))
            flags |= QRegularExpression(R"((\d+),\))").match(inhibitor("GetFlags")).captured(1).toUInt();
    }
    constexpr uint suspendAndIdle = 4 | 8;
    return flags == suspendAndIdle;
}

/// The process that owns the name on the session bus.
qint64 ownerProcess(const QString& name)
{
    return busCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                   {name})
        .section(' ', 1)
        .remove(',')
        .remove(')')
        .toLongLong();
}

/// A desktop whose panel shows only menus on a right click, and whose own service lists Dovan's holds.
struct MenuPanelDesktop {
    QStringList services;
    QRect panel;
    /// Where the icon's menu opens.
    QRect menuArea;
    /// Empty where the desktop holds nothing itself.
    QString holdingService;
    std::function<bool()> listsDovan = [] { return true; };
    /// As a user would, or a crash and its session.
    std::function<void()> restartPanel;
};

/// The panel takes Dovan's item again, and no hold is lost meanwhile, nor more than a moment afterwards.
void expectThePanelsRestartToCostNoHold(const std::function<void()>& restartPanel,
                                        const std::function<bool()>& listsDovan)
{
    restartPanel();
    EXPECT_TRUE(eventually(watcherListsDovan));
    EXPECT_TRUE(eventually(listsDovan, 2s));
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));
}

/// Opens the icon's menu with the right button and picks an entry by its place, counted from one.
void pickFromMenu(const QRect& icon, int entry, const QRect& menuArea)
{
    const auto before = screenshot(menuArea);
    click(icon.center(), rightButton);
    eventuallyDrawnOver(menuArea, before);
    pressKeys(QStringList(entry, "Down") + QStringList{"Return"});
}

void expectBothClicksAndTheHolds(const MenuPanelDesktop& desktop)
{
    startServices(desktop.services);
    const auto bare = settledScreenshot(desktop.panel);
    const RunningDovan program;
    const QRect icon = eventuallyDrawnOver(desktop.panel, bare);

    // The panel shows only menus on a right click, so the menu has both clicks' actions, the toggle first.
    pickFromMenu(icon, 1, desktop.menuArea);
    ASSERT_TRUE(eventually([] { return dovanState("active") == "true"; }));
    EXPECT_TRUE(eventually(desktop.listsDovan));
    EXPECT_FALSE(popoverGeometry().isValid());

    click(icon.center());
    expectPopoverBeside(icon);
    EXPECT_EQ(dovanState("active"), "true");
    pickFromMenu(icon, 2, desktop.menuArea);
    expectPopoverBeside(icon);

    if (!desktop.holdingService.isEmpty()) {
        // Its name comes back a moment before its objects do.
        stopServices({desktop.holdingService});
        startServices({desktop.holdingService});
        EXPECT_TRUE(eventually(desktop.listsDovan));
        EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));
        // MATE's tray restarts with its session, and takes the item again.
        ASSERT_TRUE(eventually(watcherListsDovan));
        settledScreenshot(desktop.panel);
    }
    expectThePanelsRestartToCostNoHold(desktop.restartPanel, desktop.listsDovan);
    settledScreenshot(desktop.panel);
    pickFromMenu(icon, 1, desktop.menuArea);
    EXPECT_TRUE(eventually([] { return dovanState("active") == "false"; }));
    if (!desktop.holdingService.isEmpty()) {
        EXPECT_TRUE(eventually([&] { return !desktop.listsDovan(); }));
    }
}

/// Killed, its tray applet goes with it; mate-session starts neither again, so the user does.
void restartMatePanel()
{
    run("kill", {QString::number(ownerProcess("org.mate.Panel"))});
    EXPECT_TRUE(eventually([] { return !watcherListsDovan(); }));
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GSETTINGS_BACKEND", "memory");
    environment.insert("XDG_CURRENT_DESKTOP", "MATE");
    for (const QString program : {"mate-panel", "/usr/lib/mate-panel/notification-area-applet"}) {
        QProcess process;
        process.setProgram(program);
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        ASSERT_TRUE(process.startDetached());
    }
}

TEST(XfceOnDesktop, BothClicksWorkOnItsPanelAndItsPowerManagerKeepsTheHoldThroughARestart)
{
    expectBothClicksAndTheHolds({.services = {"logind", "xfconf", "xfce-panel", "xfce-power-manager"},
                                 .panel = {0, 0, 1440, 28},
                                 .menuArea = {0, 28, 300, 120},
                                 .holdingService = "xfce-power-manager",
                                 .listsDovan = powerManagerListsDovan,
                                 .restartPanel = [] { run("xfce4-panel", {"-r"}); }});
}

TEST(MateOnDesktop, BothClicksWorkOnItsPanelAndItsSessionManagerKeepsTheHoldThroughARestart)
{
    expectBothClicksAndTheHolds({.services = {"logind", "mate-session", "mate-screensaver"},
                                 .panel = {0, 0, 1440, 24},
                                 .menuArea = {1140, 24, 300, 120},
                                 .holdingService = "mate-session",
                                 .listsDovan = sessionManagerListsDovan,
                                 .restartPanel = restartMatePanel});
}

TEST(LxqtOnDesktop, BothClicksWorkOnItsPanel)
{
    expectBothClicksAndTheHolds({.services = {"logind", "lxqt-panel"},
                                 .panel = {0, 0, 1440, 28},
                                 .menuArea = {0, 28, 300, 120},
                                 .restartPanel = [] { stopServices({"lxqt-panel"}), startServices({"lxqt-panel"}); }});
}

TEST(GnomeOnDesktop, OnAPlainTrayARightClickOnlyTogglesAndTheSessionKeepsTheHoldThroughARestart)
{
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    startServices({"logind", "tray", "gnome-session"});
    const RunningDovan program;
    const QRect icon = trayIconGeometry();
    const auto windowsOfDovan = [&] {
        return xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processID())}).count('\n');
    };
    const auto windowsBefore = windowsOfDovan();

    // A tray that passes the right button on gets no menu, which would open on the same click.
    click(icon.center(), rightButton);
    ASSERT_TRUE(eventually([] { return dovanState("active") == "true"; }));
    EXPECT_EQ(windowsOfDovan(), windowsBefore);
    EXPECT_TRUE(eventually(sessionManagerListsDovan));

    stopServices({"gnome-session"});
    startServices({"gnome-session"});
    EXPECT_TRUE(eventually(sessionManagerListsDovan));

    // A tray that embeds its icons takes no names, but is still worth restarting.
    stopServices({"tray"});
    startServices({"tray"});
    EXPECT_TRUE(eventually(sessionManagerListsDovan, 2s));
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));
    const QRect embedded = trayIconGeometry();
    click(embedded.center());
    expectPopoverBeside(embedded);
    EXPECT_EQ(dovanState("active"), "true");
}

/// A pointer of the test's own on sway, which has no input devices here.
class WaylandPointer {
public:
    WaylandPointer()
    {
        m_process.start(programPath("wayland-pointer"), {"1440", "900"});
        EXPECT_TRUE(answers("ready"));
    }
    ~WaylandPointer() { m_process.closeWriteChannel(), m_process.waitForFinished(); }

    void click(QPoint position, int button = 1) { send(position, button); }
    void moveTo(QPoint position) { send(position, 0); }

private:
    void send(QPoint position, int button)
    {
        m_process.write(QString("%1 %2 %3\n").arg(position.x()).arg(position.y()).arg(button).toUtf8());
        EXPECT_TRUE(answers("done"));
    }

    bool answers(const QByteArray& word)
    {
        return eventually([&] { return m_process.canReadLine() || m_process.waitForReadyRead(100); })
            && m_process.readLine().trimmed() == word;
    }

    QProcess m_process;
};

TEST(SwayOnDesktop, StartsUnaskedAndOpensASmallPopoverByTheIconOfWaybar)
{
    startServices({"logind", "sway"});
    // As a Wayland session leaves them to its programs, with no choice of Qt's platform made.
    qputenv("WAYLAND_DISPLAY", "/run/sway/wayland-1");
    qputenv("DISPLAY", readFile("/run/sway/display").trimmed());
    qputenv("XDG_SESSION_TYPE", "wayland");
    // The seat gains a pointer only with this one, and each client takes it up in its own time: made and moved before
    // Dovan starts, so that the bar has its pointer by the first click.
    WaylandPointer pointer;
    pointer.moveTo({720, 450});
    const QRect bar(0, 0, 1440, 28);
    const auto bare = settledScreenshot(bar);
    const RunningDovan program;
    const QRect icon = eventuallyDrawnOver(bar, bare);

    pointer.click(icon.center());
    ASSERT_TRUE(becomesOpen(true));
    const auto popover = popoverGeometry();
    EXPECT_TRUE(popover.adjusted(-24, -24, 24, 24).intersects(icon)) << popover.x() << ',' << popover.y();
    EXPECT_LT(popover.width(), 600);
    EXPECT_LT(popover.height(), 600);

    // It closes by Escape, typed through the compositor as a keyboard would, and by its icon. Each run of wtype makes
    // a new keyboard, whose first key XWayland loses while it takes that keyboard's layout.
    run("wtype", {"-k", "Shift_L", "-k", "Escape"});
    ASSERT_TRUE(becomesOpen(false));
    pointer.click(icon.center());
    ASSERT_TRUE(becomesOpen(true));
    pointer.click(icon.center());
    ASSERT_TRUE(becomesOpen(false));
    EXPECT_EQ(dovanState("active"), "false");

    // waybar passes the right button on, since Dovan offers it no menu.
    pointer.click(icon.center(), rightButton);
    ASSERT_TRUE(eventually([] { return dovanState("active") == "true"; }));
    EXPECT_FALSE(popoverGeometry().isValid());
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));

    stopServices({"logind"});
    startServices({"logind"});
    EXPECT_TRUE(eventuallyHolds({"idle", "sleep"}));

    // sway starts its bar again as it reloads, which is how a user gets a bar back that has gone.
    expectThePanelsRestartToCostNoHold(
        [] {
            run("kill", {QString::number(ownerProcess("org.kde.StatusNotifierWatcher"))});
            EXPECT_TRUE(eventually([] { return !watcherListsDovan(); }));
            const auto socket = QDir("/run/sway").entryList({"sway-ipc.*.sock"}, QDir::System).value(0);
            const auto reload = run("swaymsg", {"-s", "/run/sway/" + socket, "reload"});
            EXPECT_EQ(reload.exitCode, 0) << reload.errors.toStdString() << reload.output.toStdString();
        },
        [] { return true; });
}

} // namespace
