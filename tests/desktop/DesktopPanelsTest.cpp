// Dovan on the panels and power managers that the desktops themselves ship, as a new user would meet them.
#include "tests/desktop/RunningDovan.h"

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

/// Whether Dovan is among the programs that the session manager asks before the session ends.
bool sessionManagerHasDovanAsClient()
{
    const auto reply =
        busCall("org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager.GetClients");
    for (const auto& match : QRegularExpression("'(/[^']*)'").globalMatch(reply)) {
        if (busCall("org.gnome.SessionManager", match.captured(1), "org.gnome.SessionManager.Client.GetAppId")
                .contains("com.pellworth.Dovan"))
            return true;
    }
    return false;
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

/// Opens the icon's menu with the right button, and answers where it is once it has been drawn whole.
QRect openMenu(const QRect& icon, const QRect& menuArea)
{
    const auto before = screenshot(menuArea);
    click(icon.center(), rightButton);
    eventuallyDrawnOver(menuArea, before);
    settledScreenshot(menuArea);
    return eventuallyDrawnOver(menuArea, before);
}

/// Picks an entry of the icon's menu by its place, counted from one, with the keyboard.
void pickFromMenu(const QRect& icon, int entry, const QRect& menuArea)
{
    openMenu(icon, menuArea);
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

    expectPopoverBeside(icon, [&] { click(icon.center()); });
    EXPECT_EQ(dovanState("active"), "true");
    // "Options…", the middle one of its three entries, picked with the pointer, which leaves the icon for it.
    expectPopoverBeside(icon, [&] { click(openMenu(icon, desktop.menuArea).center()); });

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

/// One of the text properties of Dovan's item, as the panel reads it, without gdbus's quotes.
QString itemProperty(const RunningDovan& program, const QString& name)
{
    const auto reply =
        busCall(QString("org.kde.StatusNotifierItem-%1-1").arg(program.processID()), "/StatusNotifierItem",
                "org.freedesktop.DBus.Properties.Get", {"org.kde.StatusNotifierItem", name});
    const auto match = QRegularExpression("<'([^']*)'>").match(reply);
    return match.hasMatch() ? match.captured(1) : "no answer: " + reply;
}

TEST(XfceOnDesktop, ItsPanelIsOfferedAnInstalledSymbolicIconForEachStateAndLxqtsThePictureAlone)
{
    const struct {
        QStringList services;
        bool coloursIcons;
    } panels[] = {{{"xfconf", "xfce-panel"}, true}, {{"lxqt-panel"}, false}};
    startServices({"logind"});
    for (const auto& panel : panels) {
        startServices(panel.services);
        {
            const RunningDovan program;
            ASSERT_TRUE(eventually(watcherListsDovan));
            for (const bool isActive : {false, true}) {
                ASSERT_EQ(dovan({isActive ? "activate" : "deactivate"}).exitCode, 0);
                const QString wanted =
                    isActive ? "com.pellworth.Dovan-active-symbolic" : "com.pellworth.Dovan-symbolic";
                if (!panel.coloursIcons) {
                    EXPECT_TRUE(eventually([&] { return itemProperty(program, "IconName").isEmpty(); }));
                    continue;
                }
                EXPECT_TRUE(eventually([&] { return itemProperty(program, "IconName") == wanted; })) << isActive;
                // Where the panel looks for it, as a theme's icon.
                const auto file =
                    itemProperty(program, "IconThemePath") + "/hicolor/scalable/status/" + wanted + ".svg";
                EXPECT_TRUE(readFile(file).contains("ColorScheme-Text")) << file.toStdString();
            }
        }
        stopServices(panel.services);
    }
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
    expectPopoverBeside(embedded, [&] { click(embedded.center()); });
    EXPECT_EQ(dovanState("active"), "true");
}

// A session manager that restarts has forgotten its programs, which must come to it again to be asked at logout.
TEST(SessionManagersOnDesktop, DovanIsTheirProgramAgainAfterTheyRestartAndEndsWithTheSession)
{
    for (const QString manager : {"mate-session", "gnome-session"}) {
        startServices({manager});
        const RunningDovan program;
        EXPECT_TRUE(eventually(sessionManagerHasDovanAsClient)) << manager.toStdString();

        stopServices({manager});
        startServices({manager});
        EXPECT_TRUE(eventually(sessionManagerHasDovanAsClient)) << manager.toStdString();
        // MATE's ends a session only from its running phase, which it does not reach again here.
        if (manager == "gnome-session") {
            busCall("org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager.Logout",
                    {"uint32 1"});
            EXPECT_TRUE(eventually([&] { return !program.isRunning(); }));
        }
        stopServices({manager});
    }
}

/// The part of the area whose colour differs from that of its corner: an icon on a plain ground.
QRect glyphWithin(const QRect& area)
{
    const QImage picture = settledScreenshot(area);
    QRect glyph;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != picture.pixel(0, 0))
                glyph |= QRect(x, y, 1, 1);
        }
    }
    return glyph.translated(area.topLeft());
}

/// A pointer and a keyboard of the test's own on sway, which has no input devices here. They stay for the test's
/// length, as a real pointer and keyboard would.
class WaylandInput {
public:
    WaylandInput()
    {
        m_process.start(programPath("wayland-input"), {"1440", "900"});
        EXPECT_TRUE(answers("ready"));
    }
    ~WaylandInput() { m_process.closeWriteChannel(), m_process.waitForFinished(); }

    void click(QPoint position, int button = 1)
    {
        send(QString("%1 %2 %3").arg(position.x()).arg(position.y()).arg(button));
    }
    void moveTo(QPoint position) { click(position, 0); }
    /// A key by its name, such as "Escape".
    void press(const QString& key) { send("key " + key); }

private:
    void send(const QString& line)
    {
        m_process.write((line + '\n').toUtf8());
        EXPECT_TRUE(answers("done")) << line.toStdString();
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
    startServices({"logind"});
    startSwaySession();
    // The seat gains a pointer only with this one, and each client takes it up in its own time: made and moved before
    // Dovan starts, so that the bar has its pointer by the first click.
    WaylandInput input;
    input.moveTo({720, 450});
    const QRect bar(0, 0, 1440, 28);
    const auto bare = settledScreenshot(bar);
    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    // The bar's tray draws a ground of its own for it.
    const QRect icon = glyphWithin(eventuallyDrawnOver(bar, bare));

    const QImage before = screenshot(screenArea());
    input.click(icon.center());
    ASSERT_TRUE(becomesOpen(true));
    const auto popover = popoverGeometry();
    EXPECT_TRUE(popover.adjusted(-24, -24, 24, 24).intersects(icon)) << popover.x() << ',' << popover.y();
    EXPECT_LT(popover.width(), 600);
    EXPECT_LT(popover.height(), 600);
    // waybar does not say where its icon is, so the arrow points where a bar that ends in its tray has one: a guess,
    // within a few pixels of this bar's icon.
    EXPECT_NEAR(arrowTip(icon, before), icon.center().x(), 4);

    // It closes by Escape, typed through the compositor, and by one click on its icon. So it does too while another
    // of Dovan's windows has the focus, to which XWayland's window manager gives it back.
    for (const bool isSettingsWindowOpen : {false, true}) {
        if (isSettingsWindowOpen) {
            ASSERT_EQ(dovan({"open-pane", "start"}).exitCode, 0);
            ASSERT_TRUE(settledWindow("Start").isValid());
            input.click(icon.center());
            ASSERT_TRUE(becomesOpen(true));
        }
        input.press("Escape");
        ASSERT_TRUE(becomesOpen(false)) << isSettingsWindowOpen;
        input.click(icon.center());
        ASSERT_TRUE(becomesOpen(true)) << isSettingsWindowOpen;
        input.click(icon.center());
        ASSERT_TRUE(becomesOpen(false)) << isSettingsWindowOpen;
    }
    EXPECT_EQ(dovanState("active"), "false");

    // waybar passes the right button on, since Dovan offers it no menu.
    input.click(icon.center(), rightButton);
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
            const auto reload = run("swaymsg", {"-s", swaySocket(), "reload"});
            EXPECT_EQ(reload.exitCode, 0) << reload.errors.toStdString() << reload.output.toStdString();
        },
        [] { return true; });
}

} // namespace
