// The real program, running on the private desktop, and the ways in which a test can watch it.
#pragma once

#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRect>

#include <functional>

#include <utility>
#include <vector>

namespace test {

/// Runs one of Dovan's commands, or hands links over.
CommandResult dovan(const QStringList& arguments);
/// One value of `dovan get-state`, such as "active".
QString dovanState(const QString& name);

QString preferencesPath();
/// Lays the values over the stored preferences. For use while Dovan is not running.
void storePreferences(const QVariantMap& values);
QVariant storedPreference(const QString& key);
/// Lays the entries over the build information of every Dovan started from now on.
void overlayBuildInfo(const QJsonObject& entries);

/// Where the sway of the private desktop takes its commands.
QString swaySocket();
/// Starts sway, and gives every program started from now on the environment that a sway session gives its own, with
/// no choice of Qt's platform made.
void startSwaySession();
/// Where the leak checker runs, has the programs started from here on walk the stacks of what they allocate by their
/// debugging information, past the libraries that keep no frame pointers, where a quick walk stops short of the
/// functions that tell whose memory it is. It is slow, so only as deep as those functions lie.
void walkStacksPastLibrariesWithoutFramePointers();

/// What logind lists as held by Dovan, sorted: "handle-lid-switch", "idle", "sleep".
QStringList logindHolds();
[[nodiscard]] bool eventuallyHolds(const QStringList& holds);
/// What a service of the private desktop has printed so far. For "notifications", that is each one shown.
QString serviceLog(const QString& name);

/// A text of the session bus's answer, the way gdbus prints it.
QString busCall(const QString& service, const QString& path, const QString& method, const QStringList& arguments = {});
/// Whether a power manager's list of what holds it back, as that method answers it, names Dovan.
bool inhibitorsNameDovan(const QString& service, const QString& path, const QString& method);

/// Whether the panel's watcher has Dovan's item among those that it shows.
bool watcherListsDovan();

/// Runs xdotool and answers what it printed.
QString xdotool(const QStringList& arguments);
/// Where the visible windows with that title are.
QList<QRect> windowGeometries(const QString& titlePattern);
/// The first of them; empty when there is none.
QRect windowGeometry(const QString& titlePattern);
/// Where the window that has the keyboard is.
QRect activeWindowGeometry();
/// The window titled exactly so, once its entrance and any resizing have ended; empty when it never settles.
QRect settledWindow(const QString& title);
/// Waits for the icon to be in the tray.
QRect trayIconGeometry();
void click(QPoint position, int button = 1);
/// Presses and lets go of keys, such as "Down" or "Return", wherever the keyboard is.
void pressKeys(const QStringList& keys);

/// The popover: the only one of Dovan's windows titled so that is larger than the icon. Empty while it is closed.
QRect popoverGeometry();
[[nodiscard]] bool becomesOpen(bool isOpen);
/// Expects what `open` does to open the popover beside the icon, not over it, with its arrow pointing at the icon's
/// middle, and closes it with Escape.
void expectPopoverBeside(const QRect& icon, const std::function<void()>& open);
/// Where along the panel the open popover's arrow points: the middle of what the popover has drawn on the lines of its
/// window that face the icon, which hold the arrow's tip alone. `before` is the whole screen before it opened.
int arrowTip(const QRect& icon, const QImage& before);
/// The whole screen of the private desktop, as it started.
QRect screenArea();
/// A picture of part of the screen.
QImage screenshot(const QRect& area);
/// The area once nothing more is being drawn there.
QImage settledScreenshot(const QRect& area);
/// The part of the area that comes to differ from the picture, once something has been drawn there.
QRect eventuallyDrawnOver(const QRect& area, const QImage& before);

/// (steps done, resident kilobytes), in the order taken.
using MemorySamples = std::vector<std::pair<double, double>>;
/// Kilobytes a step that memory grows by throughout: the least of the slopes of straight lines fitted to each third
/// of the samples after the first quarter, which fills caches and the allocator's pools. The allocator takes memory
/// in steps of a hundred kilobytes or more; one such step lifts one third, while growth with use lifts all three.
double steadyGrowthPerStep(const MemorySamples& samples);

class RunningDovan {
public:
    /// Starts Dovan as a user who has been through the introduction and wants no window at launch, unless the
    /// preferences say otherwise, and waits until it answers.
    explicit RunningDovan(const QVariantMap& preferences = {});
    /// Kills it, or ends it as a session does where the leak checker is to see its exit, and prints its log if the
    /// test has failed.
    ~RunningDovan();

    qint64 processID() const { return m_process.processId(); }
    /// Its resident memory now.
    double residentKilobytes() const;
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    /// What it has written to standard error so far.
    QString log();

    /// Sends the signal and waits for the end. Answers the exit code, or -1 when it did not exit by itself.
    int stop(int signal);

private:
    QProcess m_process;
    QString m_log;
};

} // namespace test
