// Where the parts of an installation lie, below the folder that holds bin/, lib/ and share/. Needs no Qt.
#pragma once

namespace platform {

/// The `dovan` command is in bin/; this is the program that it runs for everything but its queries.
inline constexpr auto applicationProgramPath = "lib/dovan/dovan";
inline constexpr auto moduleFolder = "lib/dovan";

} // namespace platform
