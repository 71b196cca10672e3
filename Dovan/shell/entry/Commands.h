// Carries a command out, in this process or by turning to the running Dovan.
#pragma once

#include "Dovan/shell/commands/CommandLine.h"
#include "Dovan/shell/intents/ExitStatus.h"

namespace dovan {

/// Makes the application object that the command needs, so none may exist yet. Only launching opens the display.
ExitStatus runCommand(const Command& command, char** argv);

/// Says on standard error why the request did nothing, or less than it was asked, and answers the status.
ExitStatus failWith(const QString& reason, ExitStatus status = ExitStatus::failure);

} // namespace dovan
