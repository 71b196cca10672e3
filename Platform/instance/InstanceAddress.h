// Where the running Dovan is found on the session bus, in plain text for code that does without Qt.
#pragma once

namespace platform {

inline constexpr auto instanceService = "com.pellworth.Dovan";
inline constexpr auto instancePath = "/com/pellworth/Dovan";
/// Dovan's own interface; the standard application interface is served at the same path.
inline constexpr auto instanceInterface = "com.pellworth.Dovan";

} // namespace platform
