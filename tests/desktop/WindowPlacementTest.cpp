#include "tests/desktop/RunningDovan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace test;

namespace {

/// The numbers of a window's or the root's cardinal property, such as _NET_FRAME_EXTENTS.
QList<int> cardinals(const QStringList& where, const QString& property)
{
    const auto line = run("xprop", where + QStringList{"-notype", property}).output;
    QList<int> numbers;
    for (const auto& field : line.section('=', 1).split(',', Qt::SkipEmptyParts))
        numbers.append(field.trimmed().toInt());
    return numbers;
}

/// Where the window manager lets windows lie: the screen, less what panels reserve.
QRect workArea()
{
    const auto area = cardinals({"-root"}, "_NET_WORKAREA");
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

/// The window's whole frame, title bar and borders included, once it has settled.
QRect settledFrame(const QString& title)
{
    const QRect client = settledWindow(title);
    const auto window = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
    const auto extents = cardinals({"-id", window}, "_NET_FRAME_EXTENTS");
    if (!client.isValid() || extents.size() != 4)
        return {};
    return client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

/// Sets the screen to that size, no larger than the one that it started with.
void resizeScreen(const QString& size)
{
    const auto [width, height] = std::pair(size.section('x', 0, 0), size.section('x', 1, 1));
    run("xrandr", {"--newmode", size, "0", width, "0", "0", "0", height, "0", "0", "0"});
    run("xrandr", {"--addmode", "screen", size});
    ASSERT_EQ(run("xrandr", {"--output", "screen", "--mode", size}).exitCode, 0);
}

struct Screen {
    const char* size;
    bool panelReserves;
};

void PrintTo(const Screen& screen, std::ostream* stream)
{
    *stream << screen.size << (screen.panelReserves ? " under a panel that reserves its room" : " under a panel");
}

class WindowPlacementOnDesktop : public testing::TestWithParam<Screen> {};

TEST_P(WindowPlacementOnDesktop, EachPaneOpenedFirstOpensWholeWithinTheWorkArea)
{
    resizeScreen(GetParam().size);
    qputenv("TRAY_RESERVES", GetParam().panelReserves ? "true" : "false");
    startServices({"tray"});
    QRect area;
    ASSERT_TRUE(eventually([&] {
        area = workArea();
        return area.width() == QString(GetParam().size).section('x', 0, 0).toInt();
    }));
    EXPECT_EQ(area.top() > 0, GetParam().panelReserves);

    const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
    for (const QString pane : {"about", "start", "awake", "deep", "style"}) {
        const QString title = pane.left(1).toUpper() + pane.mid(1);
        ASSERT_EQ(dovan({"open-pane", pane}).exitCode, 0);
        const QRect frame = settledFrame(title);
        ASSERT_TRUE(frame.isValid()) << title.toStdString();
        EXPECT_TRUE(area.contains(frame))
            << title.toStdString() << ": the frame from (" << frame.left() << ", " << frame.top() << ") to ("
            << frame.right() << ", " << frame.bottom() << ") leaves the work area";
        // Closed, so that the next pane opens a new window. A busy window manager may hand the keys on before the
        // window has the focus, so they go again for as long as it is there.
        const auto window = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"});
        ASSERT_TRUE(eventually([&] {
            if (windowGeometries("^" + title + "$").isEmpty())
                return true;
            xdotool({"windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"});
            dovan({"get-state"});
            return false;
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowPlacementOnDesktop,
                         testing::Values(Screen{"1280x800", true}, Screen{"1280x800", false}, Screen{"1440x900", true},
                                         Screen{"1440x900", false}));

/// sway's own account of its windows and workspaces.
QJsonObject swayTree()
{
    return QJsonDocument::fromJson(run("swaymsg", {"-s", swaySocket(), "-t", "get_tree"}).output.toUtf8()).object();
}

QRect rectOf(const QJsonValue& value)
{
    const QJsonObject rect = value.toObject();
    return {rect["x"].toInt(), rect["y"].toInt(), rect["width"].toInt(), rect["height"].toInt()};
}

/// A window that sway shows, title bar and borders included, and the workspace it lies on; empty while there is none.
std::pair<QRect, QRect> swayWindow(const QString& title)
{
    std::function<std::pair<QRect, QRect>(const QJsonObject&, const QRect&)> search = [&](const QJsonObject& node,
                                                                                          const QRect& workspace) {
        const QRect area = node["type"] == "workspace" ? rectOf(node["rect"]) : workspace;
        if (node["name"] == title && node["type"].toString().endsWith("con")) {
            // The title bar is placed within the workspace, the rest on the screen.
            const QRect titleBar = rectOf(node["deco_rect"]).translated(area.topLeft());
            return std::pair(rectOf(node["rect"]) | titleBar, area);
        }
        for (const auto& key : {"nodes", "floating_nodes"}) {
            for (const auto& child : node[key].toArray()) {
                if (const auto found = search(child.toObject(), area); found.first.isValid())
                    return found;
            }
        }
        return std::pair(QRect(), QRect());
    };
    return search(swayTree(), {});
}

TEST(SwayWindowsOnDesktop, EachPaneOpensWholeWithinTheWorkAreaUnderXWaylandAndOnWayland)
{
    startServices({"logind"});
    startSwaySession();
    for (const char* platform : {"", "wayland"}) {
        qputenv("QT_QPA_PLATFORM", platform);
        const RunningDovan program({{"dovan.whatsNew.lastSeenRelease", "2.3.0 (1)"}});
        for (const QString pane : {"about", "start"}) {
            const QString title = pane.left(1).toUpper() + pane.mid(1);
            const auto where = title.toStdString() + (*platform ? " on Wayland" : " under XWayland");
            ASSERT_EQ(dovan({"open-pane", pane}).exitCode, 0) << where;
            // Once it has kept its place and size while Dovan went round its loop a few times.
            QRect frame;
            QRect workspace;
            int steady = 0;
            EXPECT_TRUE(eventually([&] {
                const auto [now, area] = swayWindow(title);
                steady = now.isValid() && now == frame ? steady + 1 : 0;
                std::tie(frame, workspace) = std::pair(now, area);
                dovan({"get-state"});
                return steady == 3;
            })) << where;
            EXPECT_TRUE(workspace.contains(frame))
                << where << ": the frame from (" << frame.left() << ", " << frame.top() << ") to (" << frame.right()
                << ", " << frame.bottom() << ") leaves the workspace below the bar";
            run("swaymsg", {"-s", swaySocket(), QString("[title=\"^%1$\"] kill").arg(title)});
            EXPECT_TRUE(eventually([&] { return !swayWindow(title).first.isValid(); })) << where;
        }
    }
}

} // namespace
