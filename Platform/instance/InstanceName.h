// Where the running Dovan is found on the session bus. For Platform/ only.
#pragma once

#include "Platform/bus/BusObject.h"
#include "Platform/instance/InstanceAddress.h"

namespace platform {

inline constexpr auto applicationInterface = "org.freedesktop.Application";

inline BusObject instanceObject()
{
    return {Bus::session, instanceService, instancePath, instanceInterface};
}

} // namespace platform
