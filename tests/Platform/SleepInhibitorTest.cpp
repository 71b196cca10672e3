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

/// What a service printed, which for the silent stand-in is each cookie handed back.
QString serviceLog(const QString& name)
{
    return QString::fromUtf8(readFile(qEnvironmentVariable("PRIVATE_DESKTOP") + "/logs/" + name + ".log"));
}

} // namespace

TEST(SleepInhibitorOnDesktop, IsGrantedOnceAServiceComesAndSaysSo)
{
    /// What the hold was each time that it told of a change.
    QList<std::pair<bool, bool>> told;
    std::unique_ptr<SleepHold> hold;
    hold = SleepInhibitor::system().hold(HoldKind::idleSleep, [&] {
        told.append({hold->isGranted(), hold->isAwaitingAnswers()});
    });
    // The bus says at once that nobody has the services' names.
    EXPECT_TRUE(eventually([&] { return told == QList{std::pair{false, false}}; }));

    startServices({"logind"});
    EXPECT_TRUE(eventually([&] { return told.last() == std::pair{true, false}; }));
    EXPECT_TRUE(hold->isGranted());

    stopServices({"logind"});
    EXPECT_TRUE(eventually([&] { return told.last() == std::pair{false, false}; }));
    EXPECT_FALSE(hold->isGranted());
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

// A power manager and a screen saver that own their names and do not answer, until they answer late.
TEST(SleepInhibitorOnDesktop, IsWhatTheServicesThatAnsweredMakeItAndHandsBackCookiesThatCameLate)
{
    startServices({"silent-power"});
    auto lasting = SleepInhibitor::system().hold(HoldKind::idleSleep, [] {});
    auto ended = SleepInhibitor::system().hold(HoldKind::displaySleep, [] {});
    ended.reset();
    EXPECT_TRUE(lasting->isAwaitingAnswers());
    // Without logind, nothing grants it once the stand-in has had its time.
    ASSERT_TRUE(eventually([&] { return !lasting->isAwaitingAnswers(); }));
    EXPECT_FALSE(lasting->isGranted());

    startServices({"logind"});
    EXPECT_TRUE(eventually([&] { return lasting->isGranted(); }));

    run("kill", {"-USR1", QString::fromUtf8(readFile("/run/services/silent-power")).trimmed()});
    EXPECT_TRUE(eventually([] { return serviceLog("silent-power").contains("UnInhibit 2"); }))
        << "the display's cookie, which came after its hold had ended";
    EXPECT_FALSE(serviceLog("silent-power").contains("UnInhibit 1"));
    lasting.reset();
    EXPECT_TRUE(eventually([] { return serviceLog("silent-power").contains("UnInhibit 1"); }));
    stopServices({"silent-power", "logind"});
}
