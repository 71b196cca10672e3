/*
 * Watches the one Session object of the process while mocked services change beneath it. Its lock
 * state has three values, locked, unlocked and unknown, and unknown is expected when no service
 * can tell or the session is not active.
 */
#include "Platform/session/Session.h"

#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace platform;
using namespace test;

namespace {

// An empty optional equals only another empty one, so waiting for std::nullopt is not satisfied by
// an unlocked session.
bool becomes(std::optional<bool> lockState)
{
    return eventually([&] { return Session::system().lockState() == lockState; });
}

void setLoginProperty(const QString& name, bool value)
{
    // busctl takes the signature first and then the values laid flat: the interface's name, the
    // number of dictionary entries, and for the one entry its key, the variant's type and its
    // value.
    const QStringList call{"call",
                           "org.freedesktop.login1",
                           "/org/freedesktop/login1/session/auto",
                           "org.freedesktop.DBus.Mock",
                           "UpdateProperties",
                           "sa{sv}",
                           "org.freedesktop.login1.Session",
                           "1",
                           name,
                           "b",
                           value ? "true" : "false"};
    const auto result = run("busctl", call);
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
}

} // namespace

TEST(SessionOnDesktop, FollowsLogindAndIsUnknownOffTheConsole)
{
    startServices({"login-session"});
    EXPECT_TRUE(becomes(false));
    QSignalSpy activeChanges(&Session::system(), &Session::activeChanged);

    setLoginProperty("LockedHint", true);
    EXPECT_TRUE(becomes(true));

    setLoginProperty("Active", false);
    // LockedHint is still true here, but it does not count while the session is inactive. It shows
    // again below without being set anew.
    EXPECT_TRUE(becomes(std::nullopt));
    EXPECT_FALSE(Session::system().isActive());

    setLoginProperty("Active", true);
    EXPECT_TRUE(becomes(true));
    // One for leaving and one for coming back; the change of LockedHint adds none.
    EXPECT_EQ(activeChanges.size(), 2);
}

TEST(SessionOnDesktop, LocksThroughAScreenSaverThatComesAndGoes)
{
    EXPECT_EQ(Session::system().lockState(), std::nullopt);
    startServices({"screen-saver"});
    EXPECT_TRUE(becomes(false));

    Session::system().requestLock();
    EXPECT_TRUE(becomes(true));

    stopServices({"screen-saver"});
    EXPECT_TRUE(becomes(std::nullopt));
}
