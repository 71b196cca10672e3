#include "Platform/power/SleepInhibitor.h"

#include "tests/support/Desktop.h"
#include "tests/support/Waiting.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;
using namespace test;

namespace {

/// The session manager's own list of what holds it back.
QStringList sessionInhibitors()
{
    const auto call = QDBusMessage::createMethodCall("org.gnome.SessionManager", "/org/gnome/SessionManager",
                                                     "org.gnome.SessionManager", "GetInhibitors");
    const auto reply = QDBusConnection::sessionBus().call(call);
    QStringList paths;
    for (const auto& path : qdbus_cast<QList<QDBusObjectPath>>(reply.arguments().value(0)))
        paths.append(path.path());
    return paths;
}

} // namespace

TEST(SleepInhibitorOnDesktop, IsGrantedOnceAServiceComesAndSaysSo)
{
    int changes = 0;
    const auto hold = SleepInhibitor::system().hold(HoldKind::idleSleep, [&] { ++changes; });
    EXPECT_FALSE(hold->isGranted());

    startServices({"logind"});
    EXPECT_TRUE(eventually([&] { return hold->isGranted(); }));
    EXPECT_EQ(changes, 1);

    stopServices({"logind"});
    EXPECT_TRUE(eventually([&] { return !hold->isGranted(); }));
    EXPECT_EQ(changes, 2);
}

// MATE's session manager takes a name that the holding connection gives up for the program leaving.
TEST(SleepInhibitorOnDesktop, TakesAHoldAgainThatTheSessionManagerDropped)
{
    startServices({"mate-session"});
    const auto hold = SleepInhibitor::system().hold(HoldKind::idleSleep, [] {});
    ASSERT_TRUE(eventually([] { return sessionInhibitors().size() == 1; }));
    const auto first = sessionInhibitors();

    auto connection = QDBusConnection::sessionBus();
    ASSERT_TRUE(connection.registerService("org.example.Leaving"));
    connection.unregisterService("org.example.Leaving");
    EXPECT_TRUE(eventually([&] { return sessionInhibitors().size() == 1 && sessionInhibitors() != first; }, 2s));
    EXPECT_TRUE(hold->isGranted());
}
