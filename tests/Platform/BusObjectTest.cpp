#include "Platform/bus/BusObject.h"

#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace platform;

// Off the private desktop, both buses' addresses lead nowhere.
TEST(BusObject, ACallOnABusThatIsNotConnectedEndsWithAnError)
{
    for (const Bus bus : {Bus::session, Bus::system}) {
        const BusObject service{bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                "org.freedesktop.Notifications"};
        const QDBusMessage reply = test::finish(service.call("GetServerInformation"));
        EXPECT_FALSE(succeeded(reply));
        EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.Disconnected");
        EXPECT_TRUE(test::finish(service.properties()).isEmpty());
    }
}
