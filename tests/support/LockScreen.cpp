/*
 * Drives the desktop's screen saver service through busctl, and reads the output of an xev window
 * to learn which keys reached it. Calls to the service go through callScreenSaver(), where a
 * failure marks the test as failed but lets it go on. keyPressCount() adds to a growing log, so
 * its counts run from the window's start.
 */
#include "tests/support/LockScreen.h"

#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace test {
namespace {

QString callScreenSaver(const QStringList& call)
{
    const QString name = "org.freedesktop.ScreenSaver";
    const auto result = run("busctl", QStringList{"--user", "call", name, "/org/freedesktop/ScreenSaver", name} + call);
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    return result.output;
}

} // namespace

void startLocker(const QString& password)
{
    // Child programs inherit the environment. The variable is removed before the screen saver
    // starts, so that later programs do not receive the password.
    qputenv("LOGIN_PASSWORD", password.toUtf8());
    startServices({"login-password"});
    qunsetenv("LOGIN_PASSWORD");
    startServices({"screen-saver"});
}

void lockScreen()
{
    callScreenSaver({"Lock"});
}

void claimLocked(bool isLocked)
{
    callScreenSaver({"SetActive", "b", isLocked ? "true" : "false"});
}

bool isScreenLocked()
{
    // busctl prints the type before the value, hence the "b".
    return callScreenSaver({"GetActive"}) == "b true";
}

BystanderWindow::BystanderWindow()
{
    // Without line buffering, xev would hold back its output in the pipe and keyPressCount() would
    // not see it in time.
    m_process.start("stdbuf", {"-oL", "xev", "-name", "Bystander", "-event", "keyboard", "-event", "property"});
    run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "Bystander", "windowactivate", "--sync"});
}

BystanderWindow::~BystanderWindow()
{
    m_process.kill();
    m_process.waitForFinished();
}

int BystanderWindow::keyPressCount()
{
    // Events arrive in order, so once this mark has been seen, every earlier key has been too.
    const auto marks = m_events.count("(MARK)");
    run("xprop", {"-name", "Bystander", "-format", "MARK", "8s", "-set", "MARK", "here"});
    // On a second call the log already has one mark, so this waits for two.
    EXPECT_TRUE(eventually([&] { return (m_events += m_process.readAll()).count("(MARK)") > marks; }));
    return int(m_events.count("KeyPress event"));
}

} // namespace test
