// Where the running Dovan is found on the session bus. For Platform/ only.
#pragma once

#include "Platform/bus/BusObject.h"

namespace platform {

inline constexpr auto applicationInterface = "org.freedesktop.Application";

/// Dovan's own interface; the standard one above is served at the same path.
inline BusObject instanceObject()
{
    return {Bus::session, "com.pellworth.Dovan", "/com/pellworth/Dovan", "com.pellworth.Dovan"};
}

} // namespace platform
