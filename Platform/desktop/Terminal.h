// Asks the user of a command for something that must not be seen.
#pragma once

#include <QString>

namespace platform {

/// The next line of standard input, without its line break; empty at the end. On a terminal the prompt is shown
/// first, and what is typed is not.
QString readSecretLine(const QString& prompt);

} // namespace platform
