// The answers to companions that still call this computer a Mac and the relay iCloud.
//
// Companions match these texts, so they keep their wording on every system (docs/companion-protocol.md); Dovan never
// shows them on screen. tools/check-words reads this table: a text that names another system is allowed only here.
#pragma once

namespace dovan::wireText {

inline constexpr auto pairingApprovalRequired = "Pairing approval required on Mac";
inline constexpr auto pairingDenied = "Pairing denied on Mac";

inline constexpr auto volumeChanged = "Mac volume changed";
inline constexpr auto volumeUnavailable = "Mac volume unavailable";
inline constexpr auto brightnessChanged = "Mac brightness changed";
inline constexpr auto brightnessUnavailable = "Mac brightness unavailable";
inline constexpr auto locked = "Mac locked";
inline constexpr auto sessionNotOnConsole = "Mac session is not on the console";
inline constexpr auto lockUnavailable = "Mac lock unavailable";

inline constexpr auto relayToggleUnavailable = "Toggle is unavailable over iCloud; use enable or disable";
inline constexpr auto relayTargetMismatch = "Command target does not match this Mac";
inline constexpr auto relayCommandExpired = "Cloud command expired before the Mac received it";
inline constexpr auto relayChanged = "iCloud relay changed before the command could run";
inline constexpr auto relayInvalidVolume = "Invalid Mac volume";
inline constexpr auto relayInvalidBrightness = "Invalid Mac brightness";

/// The nearby link's name, and the snapshot's and status record's, when the host has none.
inline constexpr auto fallbackPeerName = "Dovan Mac";
inline constexpr auto fallbackMacName = "Mac";

} // namespace dovan::wireText
