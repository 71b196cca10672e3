#include "Platform/instance/InstanceQuery.h"

#include "Platform/instance/InstanceAddress.h"

#include <dbus/dbus.h>

#include <array>
#include <memory>
#include <string_view>

namespace platform {
namespace {

/// Long, because an instance that is still launching answers only when it has finished.
constexpr int patienceMilliseconds = 20'000;

struct MessageRelease {
    void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using Message = std::unique_ptr<DBusMessage, MessageRelease>;

/// The shared connection is libdbus's own, so it is only given back, never closed.
struct ConnectionRelease {
    void operator()(DBusConnection* connection) const { dbus_connection_unref(connection); }
};

/// A bus without Dovan's name, or no bus at all: nothing can be running for this user there.
bool meansNotRunning(const DBusError& error)
{
    constexpr std::array<std::string_view, 3> absent{DBUS_ERROR_SERVICE_UNKNOWN, DBUS_ERROR_NAME_HAS_NO_OWNER,
                                                     DBUS_ERROR_DISCONNECTED};
    for (const auto name : absent) {
        if (dbus_error_has_name(&error, name.data()))
            return true;
    }
    return false;
}

InstanceAnswer failure(DBusError& error)
{
    InstanceAnswer answer{meansNotRunning(error) ? InstanceAnswer::Kind::notRunning : InstanceAnswer::Kind::failed,
                          error.message ? error.message : ""};
    dbus_error_free(&error);
    return answer;
}

} // namespace

InstanceAnswer askInstance(const char* method)
{
    DBusError error;
    dbus_error_init(&error);
    const std::unique_ptr<DBusConnection, ConnectionRelease> connection(dbus_bus_get(DBUS_BUS_SESSION, &error));
    if (!connection) {
        dbus_error_free(&error);
        return {InstanceAnswer::Kind::notRunning, {}};
    }

    const Message request(dbus_message_new_method_call(instanceService, instancePath, instanceInterface, method));
    if (!request)
        return {InstanceAnswer::Kind::failed, "Out of memory"};
    dbus_message_set_auto_start(request.get(), false);
    const Message reply(
        dbus_connection_send_with_reply_and_block(connection.get(), request.get(), patienceMilliseconds, &error));
    if (!reply)
        return failure(error);

    const char* text = nullptr;
    if (!dbus_message_get_args(reply.get(), &error, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID))
        return failure(error);
    return {InstanceAnswer::Kind::answered, text};
}

} // namespace platform
