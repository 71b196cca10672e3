#include "Platform/desktop/Terminal.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

/// The signals with which a person, or the session, ends a command at its prompt: Ctrl-C, Ctrl-\, a closed
/// terminal and a plain kill.
constexpr std::array endingSignals{SIGINT, SIGQUIT, SIGHUP, SIGTERM};

/// For the handlers, which may touch nothing else.
termios usualTerminal{};
termios silentTerminal{};
std::array<char, 512> shownPrompt{};
std::size_t shownPromptLength = 0;

void writeError(const char* text, std::size_t length)
{
    while (length > 0) {
        const auto written = write(STDERR_FILENO, text, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        length -= std::size_t(written);
    }
}

extern "C" void restoreTerminalAndEnd(int signal)
{
    tcsetattr(STDIN_FILENO, TCSANOW, &usualTerminal);
    // The shell's prompt would otherwise follow the program's on the same line.
    writeError("\n", 1);
    _exit(128 + signal);
}

/// Ctrl-Z: the shell the person returns to gets a terminal that echoes, and the prompt hides the typing again, and
/// shows itself again, once the program is continued.
extern "C" void showTypingWhileStopped(int signal)
{
    const int savedError = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &usualTerminal);
    writeError("\n", 1);

    struct sigaction stopping {};
    struct sigaction hiding {};
    stopping.sa_handler = SIG_DFL;
    sigemptyset(&stopping.sa_mask);
    sigaction(signal, &stopping, &hiding);
    sigset_t justThis;
    sigemptyset(&justThis);
    sigaddset(&justThis, signal);
    sigprocmask(SIG_UNBLOCK, &justThis, nullptr);
    raise(signal);
    // Here the program runs again. Its signal stays blocked until this handler returns, so the next Ctrl-Z waits.
    sigprocmask(SIG_BLOCK, &justThis, nullptr);
    sigaction(signal, &hiding, nullptr);

    tcsetattr(STDIN_FILENO, TCSANOW, &silentTerminal);
    writeError(shownPrompt.data(), shownPromptLength);
    errno = savedError;
}

/// While it lives, what is typed is not shown, and a signal that ends the program gives the terminal its echo back
/// first, as does stopping it. Signals that were ignored stay ignored.
class HiddenTyping {
public:
    HiddenTyping(const termios& usual, const std::string& prompt)
    {
        usualTerminal = usual;
        silentTerminal = usual;
        silentTerminal.c_lflag = (silentTerminal.c_lflag & ~ECHO) | ECHONL;
        shownPromptLength = std::min(prompt.size(), shownPrompt.size());
        std::memcpy(shownPrompt.data(), prompt.data(), shownPromptLength);

        // Without SA_RESTART, so that a read at the prompt returns when a handler has run.
        takeOver(SIGTSTP, showTypingWhileStopped, m_previousStop);
        for (std::size_t index = 0; index < endingSignals.size(); ++index)
            takeOver(endingSignals[index], restoreTerminalAndEnd, m_previous[index]);
        tcsetattr(STDIN_FILENO, TCSANOW, &silentTerminal);
    }

    ~HiddenTyping()
    {
        tcsetattr(STDIN_FILENO, TCSANOW, &usualTerminal);
        for (std::size_t index = 0; index < endingSignals.size(); ++index)
            sigaction(endingSignals[index], &m_previous[index], nullptr);
        sigaction(SIGTSTP, &m_previousStop, nullptr);
    }

    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    static void takeOver(int signal, void (*handler)(int), struct sigaction& previous)
    {
        struct sigaction handling {};
        handling.sa_handler = handler;
        sigfillset(&handling.sa_mask);
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN)
            sigaction(signal, &handling, nullptr);
    }

    std::array<struct sigaction, endingSignals.size()> m_previous{};
    struct sigaction m_previousStop {};
};

/// Reads byte by byte, so that nothing past the line is taken from the next reader. A read that a signal
/// interrupts is tried again: a handler that ends the program has then run, even where a sanitizer holds a
/// handler back until the read returns, and any other signal (a continue after Ctrl-Z) is no end of input.
std::string readLine()
{
    std::string line;
    for (;;) {
        char byte = 0;
        const auto count = read(STDIN_FILENO, &byte, 1);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0 || byte == '\n')
            return line;
        line += byte;
    }
}

} // namespace

QString readSecretLine(const QString& prompt)
{
    termios usual{};
    std::string line;
    if (tcgetattr(STDIN_FILENO, &usual) == 0) {
        const std::string shown = prompt.toStdString();
        const HiddenTyping hidden(usual, shown);
        writeError(shown.data(), shown.size());
        line = readLine();
    } else {
        line = readLine();
    }

    if (line.ends_with('\r'))
        line.pop_back();
    return QString::fromStdString(line);
}

} // namespace platform
