#include "Platform/desktop/Terminal.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

/// The signals with which a person, or the session, ends a command at its prompt: Ctrl-C, Ctrl-\, a closed
/// terminal and a plain kill.
constexpr std::array endingSignals{SIGINT, SIGQUIT, SIGHUP, SIGTERM};

/// For the handler, which may touch nothing else.
termios usualTerminal{};

extern "C" void restoreTerminalAndEnd(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &usualTerminal);
    // The shell's prompt would otherwise follow the program's on the same line.
    const char newline = '\n';
    [[maybe_unused]] const auto written = write(STDERR_FILENO, &newline, 1);
    _exit(128 + signal);
}

/// While it lives, what is typed is not shown, and a signal that ends the program gives the terminal its echo back
/// first. Signals that were ignored stay ignored.
class HiddenTyping {
public:
    explicit HiddenTyping(const termios& usual)
    {
        usualTerminal = usual;
        struct sigaction restoring {};
        restoring.sa_handler = restoreTerminalAndEnd;
        sigfillset(&restoring.sa_mask);
        for (std::size_t index = 0; index < endingSignals.size(); ++index) {
            sigaction(endingSignals[index], nullptr, &m_previous[index]);
            if (m_previous[index].sa_handler != SIG_IGN)
                sigaction(endingSignals[index], &restoring, nullptr);
        }
        termios silent = usual;
        silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }

    ~HiddenTyping()
    {
        tcsetattr(STDIN_FILENO, TCSANOW, &usualTerminal);
        for (std::size_t index = 0; index < endingSignals.size(); ++index)
            sigaction(endingSignals[index], &m_previous[index], nullptr);
    }

    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    std::array<struct sigaction, endingSignals.size()> m_previous{};
};

std::string readLine()
{
    std::string line;
    for (int byte = std::getchar(); byte != EOF && byte != '\n'; byte = std::getchar())
        line += char(byte);
    return line;
}

} // namespace

QString readSecretLine(const QString& prompt)
{
    termios usual{};
    std::string line;
    if (tcgetattr(STDIN_FILENO, &usual) == 0) {
        const HiddenTyping hidden(usual);
        std::fputs(qUtf8Printable(prompt), stderr);
        line = readLine();
    } else {
        line = readLine();
    }

    if (line.ends_with('\r'))
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace platform
