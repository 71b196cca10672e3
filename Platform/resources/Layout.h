// Where the parts of an installation lie, below the folder that holds bin/, lib/ and share/. Needs no Qt.
#pragma once

namespace platform {

/// The `dovan` command, the one program on the user's path: what other programs are told to run.
inline constexpr auto commandPath = "bin/dovan";
/// The program that the command runs for everything but its queries.
inline constexpr auto applicationProgramPath = "lib/dovan/dovan";
inline constexpr auto moduleFolder = "lib/dovan";

} // namespace platform
