// How an unlock command ended.
#pragma once

#include "Platform/text/RawValue.h"

namespace dovan {

enum class DeepUnlockOutcome {
    /// The password was typed, and the session then reported itself unlocked. The only success.
    confirmed,
    unavailable,
    notAuthorized,
    /// The proof is genuine and current, but its sender was not there at set-up.
    approvalRequired,
    notReady,
    permissionRequired,
    passwordUnavailable,
    unconfirmed,
};

constexpr auto rawValues(DeepUnlockOutcome)
{
    return std::array{"confirmed", "unavailable",        "notAuthorized",       "approvalRequired",
                      "notReady",  "permissionRequired", "passwordUnavailable", "unconfirmed"};
}

/// What the companion is told.
inline QString resultCode(DeepUnlockOutcome outcome)
{
    return "deepUnlock." + platform::rawValue(outcome);
}

} // namespace dovan
