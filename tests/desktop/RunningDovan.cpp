/*
 * Starts Dovan and looks at it with the tools a desktop offers: its own command line, xdotool and
 * xprop for windows, gdbus and systemd-inhibit for services, and screenshots for what is drawn.
 * Much of this happens in other processes, so the helpers poll with eventually instead of trusting
 * a single look. What a program inherits or reads at its start, such as environment variables and
 * preferences, is set before RunningDovan launches it. RunningDovan then owns the process, gathers
 * its log and ends it when it goes out of scope.
 */
#include "tests/desktop/RunningDovan.h"

#include "Platform/files/Files.h"
#include "Platform/preferences/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <limits>
#include <span>

namespace test {
namespace {

/// Whether the window's opacity, which its entrance raises from nothing, is full.
bool isOpaque(const QString& window)
{
    const auto opacity = run("xprop", {"-id", window, "-notype", "_NET_WM_WINDOW_OPACITY"}).output;
    // A window without the property makes xprop print no equals sign and counts as opaque.
    // 4294967295 is the largest 32-bit number and stands for full opacity.
    return !opacity.contains('=') || opacity.endsWith("= 4294967295");
}

} // namespace

CommandResult dovan(const QStringList& arguments)
{
    return run(programPath("dovan"), arguments);
}

QString dovanState(const QString& name)
{
    // From "active=true intervalIndex=9" the name "active" gives "true". The result is empty when
    // the name is not found, so also while the answer is "unavailable". The name goes into the
    // pattern as it is.
    return QRegularExpression(R"(\b)" + name + R"(=(\S+))").match(dovan({"get-state"}).output).captured(1);
}

QString preferencesPath()
{
    return QDir::homePath() + "/.config/dovan/preferences.json";
}

void storePreferences(const QVariantMap& values)
{
    platform::PreferenceStore(preferencesPath()).setAll(values);
}

QVariant storedPreference(const QString& key)
{
    return platform::PreferenceStore(preferencesPath()).value(key);
}

void overlayBuildInfo(const QJsonObject& entries)
{
    const auto path = QDir::homePath() + "/info.json";
    ASSERT_TRUE(platform::writeFileAtomically(path, QJsonDocument(entries).toJson()));
    // Only programs started after this see the variable; an instance that is already running keeps
    // its environment.
    qputenv("DOVAN_INFO", path.toUtf8());
}

QString swaySocket()
{
    // Sockets are listed only with QDir::System. If there is none, the result is the bare folder.
    return "/run/sway/" + QDir("/run/sway").entryList({"sway-ipc.*.sock"}, QDir::System).value(0);
}

void startSwaySession()
{
    // Comes first, because the files read below are there only once sway is up. Setting
    // WAYLAND_DISPLAY also makes screenshot use grim from here on.
    startServices({"sway"});
    qputenv("WAYLAND_DISPLAY", "/run/sway/wayland-1");
    qputenv("DISPLAY", readFile("/run/sway/display").trimmed());
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("SWAYSOCK", swaySocket().toUtf8());
    // libwayland-client keeps none.
    walkStacksPastLibrariesWithoutFramePointers();
}

void walkStacksPastLibrariesWithoutFramePointers()
{
    if constexpr (checksLeaksAtExit) {
        // Existing options are kept and the new ones follow after a colon, so they win over an
        // earlier setting of the same name. The slow unwinder needs no frame pointers, and 16
        // frames per allocation bound what it costs. This has to run before the program starts.
        const auto options = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS",
                options + (options.isEmpty() ? "" : ":") + "fast_unwind_on_malloc=0:malloc_context_size=16");
    }
}

QStringList logindHolds()
{
    QStringList holds;
    for (const auto& line : run("systemd-inhibit", {"--list", "--no-legend"}).output.split('\n')) {
        // The columns are who, user ID, user, process ID, command, what, why and mode, so index 5
        // holds a value such as "idle".
        constexpr int whatColumn = 5;
        if (const auto columns = line.split(' ', Qt::SkipEmptyParts); columns.value(0) == "Dovan")
            holds.append(columns.value(whatColumn));
    }
    // Logind's order does not matter this way, but lists to compare with have to be in
    // alphabetical order.
    holds.sort();
    return holds;
}

bool eventuallyHolds(const QStringList& holds)
{
    return eventually([&] { return logindHolds() == holds; });
}

QString serviceLog(const QString& name)
{
    // The whole log is read anew, so counts taken from it grow over the session and do not start
    // again with a new instance.
    return QString::fromUtf8(readFile(qEnvironmentVariable("PRIVATE_DESKTOP") + "/logs/" + name + ".log"));
}

QString busCall(const QString& service, const QString& path, const QString& method, const QStringList& arguments)
{
    return run("gdbus",
               QStringList{"call", "--session", "--dest", service, "--object-path", path, "--method", method}
                   + arguments)
        .output;
}

bool inhibitorsNameDovan(const QString& service, const QString& path, const QString& method)
{
    // gdbus prints strings in single quotes, so a longer name that merely contains Dovan does not
    // match.
    return busCall(service, path, method).contains("'Dovan'");
}

bool watcherListsDovan()
{
    // The registered name carries a process ID and not the program's name, so an item of another
    // program would count as well.
    return busCall("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.freedesktop.DBus.Properties.Get",
                   {"org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems"})
        .contains("org.kde.StatusNotifierItem-");
}

QString xdotool(const QStringList& arguments)
{
    return run("xdotool", arguments).output;
}

QList<QRect> windowGeometries(const QString& titlePattern)
{
    QList<QRect> geometries;
    for (const auto& window :
         xdotool({"search", "--onlyvisible", "--name", titlePattern}).split('\n', Qt::SkipEmptyParts))
        geometries.append(geometryOfWindowId(window));
    return geometries;
}

QRect windowGeometry(const QString& titlePattern)
{
    // With no match this is a null rectangle, which callers test with isValid or isEmpty.
    return windowGeometries(titlePattern).value(0);
}

QRect activeWindowGeometry()
{
    return geometryOfWindowId(xdotool({"getactivewindow"}));
}

QRect settledWindow(const QString& title)
{
    // An entrance fades the window in, so one that is not yet opaque is still on its way. And Dovan answers from its
    // event loop, which a slow build may take long over each turn of, holding an animation still meanwhile: how long
    // the window stays put says little. It has settled once it is opaque and has kept its place while Dovan went
    // round its loop a few times, each turn one in which whatever moves it would have moved it again.
    constexpr int steadyTurns = 3;
    QRect geometry;
    int steady = 0;
    const bool isSettled = eventually([&] {
        // The anchors keep out windows whose title merely contains this one. The title is part of
        // a pattern, so special characters in it act as such.
        const auto window = xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).section('\n', 0, 0);
        const QRect now = window.isEmpty() || !isOpaque(window) ? QRect() : geometryOfWindowId(window);
        // The first sighting only sets the place to compare with, so it takes four equal ones in a
        // row to reach 3. A missing or still fading window gives a null rectangle and starts the
        // count again.
        steady = now.isValid() && now == geometry ? steady + 1 : 0;
        geometry = now;
        if (steady == steadyTurns)
            return true;
        dovan({"get-state"});
        // And the window manager its moment to follow.
        QTest::qWait(50);
        return false;
    });
    // If the time runs out, the last place seen is withheld, since the window may still be moving.
    return isSettled ? geometry : QRect();
}

QRect trayIconGeometry()
{
    QRect geometry;
    EXPECT_TRUE(eventually([&] {
        const auto tray = xdotool({"search", "--onlyvisible", "--limit", "1", "--class", "trayer"});
        const auto tree = run("xwininfo", {"-tree", "-id", tray}).output;
        const auto icon = QRegularExpression(R"((0x\w+) "[Dd]ovan")").match(tree).captured(1);
        geometry = icon.isEmpty() ? QRect() : geometryOfWindowId(icon);
        // A new icon window can be a single pixel in size, or not yet lie inside the tray.
        // Clicking its centre that early would miss.
        return geometry.width() > 1 && geometryOfWindowId(tray).contains(geometry);
    }));
    // A timeout only records a failure, so the caller still gets the last rectangle, which may be
    // null.
    return geometry;
}

void click(QPoint position, int button)
{
    xdotool(
        {"mousemove", QString::number(position.x()), QString::number(position.y()), "click", QString::number(button)});
}

void pressKeys(const QStringList& keys)
{
    xdotool(QStringList{"key"} + keys);
}

QRect popoverGeometry()
{
    for (const auto& geometry : windowGeometries("^[Dd]ovan$")) {
        // The tray icon's window bears the same title; its small width tells it apart.
        if (geometry.width() > 100)
            return geometry;
    }
    return {};
}

bool becomesOpen(bool isOpen)
{
    return eventually([&] { return popoverGeometry().isValid() == isOpen; });
}

void expectPopoverBeside(const QRect& icon, const std::function<void()>& open)
{
    // The picture has to show the screen without the popover, so it is taken before open is
    // called.
    const QImage before = screenshot(screenArea());
    open();
    ASSERT_TRUE(becomesOpen(true));
    const auto popover = popoverGeometry();
    EXPECT_TRUE(popover.adjusted(-24, -24, 24, 24).intersects(icon)) << popover.x() << ',' << popover.y();
    EXPECT_FALSE(popover.contains(icon.center()));
    EXPECT_NEAR(arrowTip(icon, before), icon.center().x(), 3);
    // Closed again, so that the next case begins without a popover.
    pressKeys({"Escape"});
    ASSERT_TRUE(becomesOpen(false));
}

int arrowTip(const QRect& icon, const QImage& before)
{
    const QRect popover = popoverGeometry();
    constexpr int tipLines = 3;
    // The arrow is on the edge that faces the icon. For a popover below it these are the top three
    // lines. Otherwise they are the bottom three: with a top of 500 and a height of 300, bottom()
    // is 799 and the lines are 797 to 799.
    const QRect lines = icon.center().y() < popover.top()
        ? QRect(popover.left(), popover.top(), popover.width(), tipLines)
        : QRect(popover.left(), popover.bottom() - tipLines + 1, popover.width(), tipLines);
    const QImage now = screenshot(lines);
    // The earlier picture must cover the screen from its corner at 0,0, because the lines are cut
    // from it by their screen coordinates.
    const QImage was = before.copy(lines);
    int sum = 0;
    int count = 0;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            if (now.pixel(x, y) != was.pixel(x, y)) {
                sum += x;
                ++count;
            }
        }
    }
    // The mean column of the changed pixels is the middle of the tip. With the popover's left edge
    // at 1000 and changes in columns 198 to 202, it is 1000 + 200 = 1200. No change at all gives
    // -1.
    return count == 0 ? -1 : lines.left() + sum / count;
}

QRect screenArea()
{
    const QString size = qEnvironmentVariable("DESKTOP_SIZE", "1440x900");
    return {0, 0, size.section('x', 0, 0).toInt(), size.section('x', 1, 1).toInt()};
}

QImage screenshot(const QRect& area)
{
    const auto path = QDir::homePath() + "/screenshot.png";
    const auto crop = QString("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
    // A busy machine can have the taker give up now and then: it is asked again, and an old picture never stands in.
    QImage taken;
    for (int attempt = 0; attempt < 3 && taken.isNull(); ++attempt) {
        QFile::remove(path);
        // On Wayland, only the compositor can see the screen.
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
            run("grim",
                {"-g", QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()), path});
        else
            run("import", {"-window", "root", "-crop", crop, path});
        // A file that is missing or cannot be read gives a null image, which sends the loop round
        // again.
        taken = QImage(path);
    }
    // Without an alpha channel, later comparisons are about colours alone. After three failed
    // attempts the result is still a null image.
    return taken.convertToFormat(QImage::Format_RGB32);
}

QImage settledScreenshot(const QRect& area)
{
    QImage last;
    QImage now = screenshot(area);
    // The inner exchange takes a new picture and hands back the previous one, and the outer one
    // hands back the one before that. The newest picture is thus compared with the one two before
    // it: of A, B and C, A and C have to be equal.
    EXPECT_TRUE(eventually([&] { return std::exchange(last, std::exchange(now, screenshot(area))) == now; }));
    return now;
}

QRect eventuallyDrawnOver(const QRect& area, const QImage& before)
{
    QRect changed;
    EXPECT_TRUE(eventually([&] {
        const QImage now = screenshot(area);
        changed = {};
        // Pictures of different sizes, such as a null one after a failed attempt, are not
        // compared, and the wait goes on. The picture from before has to show the same area.
        for (int y = 0; y < now.height() && now.size() == before.size(); ++y) {
            for (int x = 0; x < now.width(); ++x) {
                if (now.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
            }
        }
        return !changed.isEmpty();
    }));
    // The pixels were counted from the corner of the area; this turns them into screen
    // coordinates.
    return changed.translated(area.topLeft());
}

RunningDovan::RunningDovan(const QVariantMap& preferences)
{
    QVariantMap values{{"showWindow", false}, {"dovan.onboarding.state", "completed"}};
    // Inserted after the defaults, so a test's own value replaces the default of the same name.
    values.insert(preferences);
    storePreferences(values);
    m_process.start(programPath("dovan"), QStringList());
    m_process.waitForStarted();
    // Waits for either an answer or the end of the process, so a crash at the start is reported at
    // once. A constructor cannot return early with an assertion, hence the exception, which
    // carries the log.
    if (!eventually([this] { return !isRunning() || !dovanState("active").isEmpty(); }) || !isRunning())
        throw std::runtime_error("Dovan did not start:\n" + log().toStdString());
}

double RunningDovan::residentKilobytes() const
{
    const QString status = QString::fromUtf8(readFile(QString("/proc/%1/status").arg(processID())));
    // A line "VmRSS: 51200 kB" gives 51200. If the process has gone, nothing matches and the
    // result is 0.
    return QRegularExpression(R"(VmRSS:\s+(\d+))").match(status).captured(1).toDouble();
}

namespace {

/// The slope of the least-squares line through the samples.
double slope(std::span<const std::pair<double, double>> samples)
{
    double meanSteps = 0;
    double meanKilobytes = 0;
    for (const auto& [steps, kilobytes] : samples) {
        meanSteps += steps / double(samples.size());
        meanKilobytes += kilobytes / double(samples.size());
    }
    // For the samples (0, 100), (1, 102) and (2, 104) the means are 1 and 102, the covariance is 2
    // + 0 + 2 = 4 and the spread 1 + 0 + 1 = 2, so the slope is 2 kilobytes per step.
    double covariance = 0;
    double spread = 0;
    for (const auto& [steps, kilobytes] : samples) {
        covariance += (steps - meanSteps) * (kilobytes - meanKilobytes);
        spread += (steps - meanSteps) * (steps - meanSteps);
    }
    // A single sample, or samples that share one step, have no spread. They count as no growth,
    // which avoids a division by zero.
    return spread > 0 ? covariance / spread : 0;
}

} // namespace

double steadyGrowthPerStep(const MemorySamples& samples)
{
    const std::span all(samples);
    // The first quarter is left out as warm-up, and the rest is cut into three equal parts. Of 12
    // samples, 3 are dropped and the parts get 3 each; a remainder at the end is ignored. Fewer
    // than seven samples leave at most one to a part, and the result is then 0.
    const auto afterWarmUp = all.subspan(samples.size() / 4);
    const std::size_t part = afterWarmUp.size() / 3;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < 3; ++index)
        least = std::min(least, slope(afterWarmUp.subspan(index * part, part)));
    // The least slope counts, so a single jump in one part does not pass for a leak; only growth
    // that shows in all three parts does.
    return least;
}

RunningDovan::~RunningDovan()
{
    // Killed, it would never look for what it leaked.
    if (isRunning() && checksLeaksAtExit)
        EXPECT_EQ(stop(SIGTERM), 0) << "Dovan did not quit cleanly when the session ended it";
    else if (isRunning())
        stop(SIGKILL);
    // Printed after the process was stopped, so what it reported while quitting is included.
    if (testing::Test::HasFailure())
        std::cerr << "Dovan's log:\n" << log().toStdString();
}

QString RunningDovan::log()
{
    settle();
    // Reading empties the process's buffer, so the text is gathered in m_log and the whole log is
    // returned again on a later call.
    return m_log += QString::fromUtf8(m_process.readAllStandardError());
}

int RunningDovan::stop(int signal)
{
    // A process that has ended has the ID 0, and kill would then signal the test's own process
    // group.
    if (isRunning())
        kill(pid_t(processID()), signal);
    const bool hasEnded = eventually([this] { return !isRunning(); });
    // Gives -1 if the process does not end in time or dies from a signal, as after SIGKILL, so 0
    // means that it quit by itself and without an error.
    return hasEnded && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

} // namespace test
