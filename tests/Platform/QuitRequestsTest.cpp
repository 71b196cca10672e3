/*
 * Checks that a wish to end the program, whether it comes as Qt's quit event or over D-Bus from a
 * session manager, surfaces as the received signal. The desktop tests run against a mocked session
 * manager: they make it emit signals through gdbus, then read back the calls that it recorded.
 * Destroying the QuitRequests object is part of the exchange, since the last message to the
 * session manager is expected only after that.
 */
#include "Platform/instance/QuitRequests.h"

#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;
using namespace test;

namespace {

constexpr auto managerPath = "/org/gnome/SessionManager";
constexpr auto clientPath = "/org/gnome/SessionManager/Client1";

// The arguments land after the method's name, so they must stand in the order in which the mock's
// method declares its parameters.
QStringList mockCall(const QString& path, const QString& method, const QStringList& arguments = {})
{
    const QStringList call{"call",          "--session", "--dest",   "org.gnome.SessionManager",
                           "--object-path", path,        "--method", "org.freedesktop.DBus.Mock." + method};
    return call + arguments;
}

/// What the program has said to the session manager's object, as gdbus prints it.
QString callsOn(const QString& path)
{
    return run("gdbus", mockCall(path, "GetCalls")).output;
}

// The mock wants the signal's arguments as an array of variants. A signal without arguments
// therefore needs the typed "@av []", as gdbus cannot infer an element type from a bare "[]". A
// failed assertion leaves only this helper, and the calling test goes on.
void sendToClient(const QString& signal, const QString& signature = {}, const QString& arguments = "@av []")
{
    const auto result = run(
        "gdbus",
        mockCall(clientPath, "EmitSignal", {"org.gnome.SessionManager.ClientPrivate", signal, signature, arguments}));
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
}

/// A program on the session manager's list.
struct Listed {
    Listed()
    {
        startServices({"session-manager"});
        // The id has to be in the environment before the QuitRequests object is built, which is
        // why that object is an optional filled last.
        qputenv("DESKTOP_AUTOSTART_ID", "start-7");
        requests.emplace();
    }
    ~Listed() { stopServices({"session-manager"}); }

    bool isListed() const
    {
        return eventually(
            [] { return callsOn(managerPath).contains("'RegisterClient', [<'com.pellworth.Dovan'>, <'start-7'>]"); });
    }

    std::optional<QuitRequests> requests;
};

} // namespace

TEST(QuitRequests, TakesTheXSessionManagersQuitAsARequestRatherThanEndingAtOnce)
{
    const QuitRequests requests;
    const QSignalSpy received(&requests, &QuitRequests::received);
    QEventLoop loop;
    // This is how the X session manager's "die" reaches a program.
    QTimer::singleShot(0, [] { QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit)); });
    // Only this timer ends the loop with 7. A quit event that got through to the application would
    // end it earlier and with 0.
    QTimer::singleShot(200, &loop, [&] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
    EXPECT_EQ(received.size(), 1);
}

TEST(QuitRequestsOnDesktop, EndsWithTheSessionAndSaysSoOnlyWhenDone)
{
    Listed program;
    ASSERT_TRUE(program.isListed());
    // Programs started from this one would inherit the variable, so it must be gone once the id
    // has been used.
    EXPECT_FALSE(qEnvironmentVariableIsSet("DESKTOP_AUTOSTART_ID"));
    const QSignalSpy received(&*program.requests, &QuitRequests::received);

    // Asked whether the session may end, it agrees and goes on.
    sendToClient("QueryEndSession", "u", "[<uint32 0>]");
    EXPECT_TRUE(eventually([] { return callsOn(clientPath).count("'EndSessionResponse', [<true>, <''>]") == 1; }));
    EXPECT_EQ(received.size(), 0);

    sendToClient("EndSession", "u", "[<uint32 0>]");
    EXPECT_TRUE(eventually([&] { return received.size() == 1; }));
    // Still the one answer from before: the reply to EndSession waits until the program has
    // finished its work.
    EXPECT_EQ(callsOn(clientPath).count("EndSessionResponse"), 1);

    // The destructor gives that second answer. As the session itself is ending, the program does
    // not take itself off the list.
    program.requests.reset();
    EXPECT_TRUE(eventually([] { return callsOn(clientPath).count("'EndSessionResponse', [<true>, <''>]") == 2; }));
    EXPECT_FALSE(callsOn(managerPath).contains("UnregisterClient"));
}

TEST(QuitRequestsOnDesktop, StopsWhenToldAndLeavesTheListOnAnOrdinaryQuit)
{
    Listed program;
    ASSERT_TRUE(program.isListed()) << callsOn(managerPath).toStdString();
    const QSignalSpy received(&*program.requests, &QuitRequests::received);
    sendToClient("Stop");
    EXPECT_TRUE(eventually([&] { return received.size() == 1; }));

    program.requests.reset();
    EXPECT_TRUE(eventually([] {
        return callsOn(managerPath).contains("'UnregisterClient', [<objectpath '/org/gnome/SessionManager/Client1'>]");
    }));
    EXPECT_FALSE(callsOn(clientPath).contains("EndSessionResponse"));
}
