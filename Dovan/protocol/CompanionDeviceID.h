// The identifier by which companions tell this machine from the user's others.
#pragma once

#include "Platform/preferences/PreferenceStore.h"

namespace dovan {

inline constexpr auto companionDeviceIDKey = "companion.cloud.deviceID.v1";

/// A UUID in lower case, made and stored the first time that it is asked for.
QString companionCloudDeviceID(platform::PreferenceStore& preferences);

} // namespace dovan
