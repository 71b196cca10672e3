// Where the login manager is found on the system bus. For Platform/ only.
#pragma once

#include "Platform/bus/BusObject.h"

namespace platform {

inline BusObject logindManager()
{
    return {Bus::system, "org.freedesktop.login1", "/org/freedesktop/login1", "org.freedesktop.login1.Manager"};
}

} // namespace platform
