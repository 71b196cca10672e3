// The preferences in which Deep Unlock keeps the user's choice.
#pragma once

namespace dovan::keys {

inline constexpr auto deepUnlockEnabled = "dovan.deepUnlock.enabled.v1";
/// The key IDs of the nearby companions that were paired at set-up. One paired later needs another set-up.
inline constexpr auto deepUnlockAllowedPairingKeys = "dovan.deepUnlock.allowedPairingKeys.v1";
inline constexpr auto deepUnlockApprovedICloudAccount = "dovan.deepUnlock.approvedICloudAccount.v1";

} // namespace dovan::keys
