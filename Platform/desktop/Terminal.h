// Asks the user of a command for something that must not be seen.
#pragma once

#include <QString>

namespace platform {

/// The next line of standard input, without its line break; empty at the end. On a terminal the prompt is shown
/// first, and what is typed is not. Ctrl-C, Ctrl-\, a closed terminal or SIGTERM at the prompt give the terminal
/// its echo back, then end the program with 128 and the signal's number: 130 for Ctrl-C. Ctrl-Z gives it back while
/// the program is stopped, and hides the typing and shows the prompt again when it continues.
QString readSecretLine(const QString& prompt);

} // namespace platform
