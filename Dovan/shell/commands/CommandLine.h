// Reads Dovan's arguments into a command. It only reads.
#pragma once

#include "Dovan/shell/commands/CloudCommands.h"
#include "Dovan/shell/intents/DovanIntents.h"

#include <QStringList>

namespace dovan {

/// Starts Dovan without showing it again if it runs already: how the bus and the other commands start it.
inline constexpr auto serviceOption = "--service";

/// Start Dovan in this process, or turn to the one that runs.
struct LaunchCommand {
    QStringList links;
    bool isService = false;
};

struct HelpCommand {};
struct VersionCommand {};

struct UsageError {
    QString message;
};

using Command = std::variant<LaunchCommand, DovanIntent, CloudCommand, HelpCommand, VersionCommand, UsageError>;

/// The arguments are those after the program's name.
Command parseCommandLine(const QStringList& arguments);

QString helpText();

} // namespace dovan
