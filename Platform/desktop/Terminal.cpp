#include "Platform/desktop/Terminal.h"

#include <cstdio>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace platform {

QString readSecretLine(const QString& prompt)
{
    termios usual{};
    const bool isTerminal = tcgetattr(STDIN_FILENO, &usual) == 0;
    if (isTerminal) {
        termios silent = usual;
        silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
        std::fputs(qUtf8Printable(prompt), stderr);
    }
    std::string line;
    for (int byte = std::getchar(); byte != EOF && byte != '\n'; byte = std::getchar())
        line += char(byte);
    if (isTerminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &usual);

    if (line.ends_with('\r'))
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace platform
