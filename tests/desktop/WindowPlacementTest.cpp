#include "tests/desktop/RunningDovan.h"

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

} // namespace
