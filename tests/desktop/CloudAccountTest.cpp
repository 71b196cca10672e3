/*
 * Runs the sign-in command in two ways: with its input piped in, to check which accounts it
 * accepts and what it stores, and on a pseudo-terminal, to check that the echo comes back however
 * the prompt ends. Prompt forks a small shell, which forks the job in turn and reports through a
 * pipe. Tests wait for isShown() before they look for a hidden echo, and call end() before they
 * read the final settings.
 */
#include "tests/desktop/RunningDovan.h"
#include "tests/support/WebDav.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

using namespace test;

namespace {

CommandResult signIn(const QString& input, const QStringList& options = {})
{
    const auto account = webDavAccount();
    return run(programPath("dovan"), QStringList{"cloud", "sign-in", account.server.toString(), account.user} + options,
               input.toUtf8());
}

QString shownKey()
{
    return dovan({"cloud", "show-key"}).output;
}

/// The sign-in command at its password prompt on a terminal of its own, as a person would see it: the job in the
/// foreground of a small shell, which tells of each time the job stops, so that Ctrl-Z stops it as it would there.
struct Prompt {
    // The strings are made before any fork, so that the children only pass on pointers. If the
    // pipe fails, the descriptors stay at -1, which poll() passes over, and isShown() returns
    // false after 20 s.
    Prompt()
    {
        const auto account = webDavAccount();
        const QByteArray program = programPath("dovan").toUtf8();
        const QByteArray server = account.server.toString().toUtf8();
        const QByteArray user = account.user.toUtf8();
        int news[2];
        if (pipe(news) != 0)
            return;
        shell = forkpty(&terminal, nullptr, nullptr, nullptr);
        if (shell == 0) {
            close(news[0]);
            const pid_t started = fork();
            if (started == 0) {
                // Both the job and the shell call setpgid(), so the group exists whichever runs
                // first. The job is not in the foreground yet, and tcsetpgrp() from there raises
                // SIGTTOU unless it is ignored. The default comes back before execl(), as an
                // ignored signal stays ignored in the new program.
                setpgid(0, 0);
                signal(SIGTTOU, SIG_IGN);
                tcsetpgrp(STDIN_FILENO, getpid());
                signal(SIGTTOU, SIG_DFL);
                execl(program.constData(), "dovan", "cloud", "sign-in", server.constData(), user.constData(), nullptr);
                _exit(127);
            }
            setpgid(started, started);
            [[maybe_unused]] auto told = write(news[1], &started, sizeof started);
            int status = 0;
            while (waitpid(started, &status, WUNTRACED) == started && WIFSTOPPED(status))
                told = write(news[1], "stopped", 1);
            // A death by signal becomes 255, so a test that expects 130 passes only when the
            // program itself exits with 130.
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 255);
        }
        close(news[1]);
        shellNews = news[0];
        if (read(shellNews, &job, sizeof job) != sizeof job)
            job = -1;
        // The other end stays open after the program ends, so that its settings can be read then.
        user_ = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    }
    ~Prompt()
    {
        close(user_);
        close(terminal);
        close(shellNews);
    }

    // Collects output until the prompt is in it, as it may arrive in pieces; the 20 s limit each
    // wait, not the whole. A call starts with nothing collected, so after a stop the prompt must
    // be printed again.
    bool isShown()
    {
        QByteArray shown;
        pollfd readable{terminal, POLLIN, 0};
        while (!shown.contains("Password for") && poll(&readable, 1, 20'000) > 0) {
            char buffer[256];
            const auto count = read(terminal, buffer, sizeof buffer);
            if (count <= 0)
                return false;
            shown.append(buffer, count);
        }
        return shown.contains("Password for");
    }

    bool echoes() const
    {
        termios settings{};
        return tcgetattr(user_, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
    }

    bool hasStopped() const
    {
        pollfd told{shellNews, POLLIN, 0};
        char news = 0;
        return poll(&told, 1, 20'000) > 0 && read(shellNews, &news, 1) == 1;
    }

    /// The job's exit status, or 255 when a signal ended it.
    int end()
    {
        // Call this once: it reaps the shell, and a second waitpid() would fail and leave status
        // at 0, which reads as success.
        int status = 0;
        waitpid(shell, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int terminal = -1;
    int user_ = -1;
    int shellNews = -1;
    pid_t shell = -1;
    pid_t job = -1;
};

} // namespace

// Statuses above 128 are 128 plus the signal's number: SIGINT is 2, so Ctrl-C gives 130, and
// SIGTERM is 15, so it gives 143.
TEST(CloudAccountOnDesktop, ThePasswordPromptGivesTheTerminalItsEchoBackHoweverItEnds)
{
    startServices({"keychain"});
    struct Ending {
        const char* name;
        std::function<void(Prompt&)> act;
        int status;
    };
    const auto type = [](char key) { return [key](Prompt& prompt) { ASSERT_EQ(write(prompt.terminal, &key, 1), 1); }; };
    const auto send = [](int signal) { return [signal](Prompt& prompt) { kill(prompt.job, signal); }; };
    const Ending endings[]{
        {"Ctrl-C", type('\x03'), 130},   {"Ctrl-\\", type('\x1c'), 131}, {"end of input", type('\x04'), 1},
        {"SIGTERM", send(SIGTERM), 143}, {"SIGHUP", send(SIGHUP), 129},
    };
    for (const auto& [name, act, status] : endings) {
        Prompt prompt;
        ASSERT_TRUE(prompt.isShown()) << name;
        EXPECT_FALSE(prompt.echoes()) << name;
        act(prompt);
        EXPECT_EQ(prompt.end(), status) << name;
        EXPECT_TRUE(prompt.echoes()) << name;
    }
}

TEST(CloudAccountOnDesktop, TheTerminalEchoesWhileThePasswordPromptIsStoppedAndHidesTheTypingAgainWhenItContinues)
{
    startServices({"keychain"});
    Prompt prompt;
    ASSERT_TRUE(prompt.isShown());
    // The second round shows that the handling still works after the first continue. The shell
    // never takes the foreground back, so SIGCONT alone lets the job go on reading the terminal.
    for (int stop = 0; stop < 2; ++stop) {
        const char suspend = '\x1a';
        ASSERT_EQ(write(prompt.terminal, &suspend, 1), 1);
        ASSERT_TRUE(prompt.hasStopped()) << stop;
        EXPECT_TRUE(prompt.echoes()) << stop;
        kill(prompt.job, SIGCONT);
        ASSERT_TRUE(prompt.isShown()) << stop;
        EXPECT_FALSE(prompt.echoes()) << stop;
    }
    const char interrupt = '\x03';
    ASSERT_EQ(write(prompt.terminal, &interrupt, 1), 1);
    EXPECT_EQ(prompt.end(), 130);
    EXPECT_TRUE(prompt.echoes());
}

TEST(CloudAccountOnDesktop, SignsInOnlyToAWorkingAccountAndKeepsItsSecretsInTheKeychain)
{
    const QString password = webDavAccount().password;
    startServices({"webdav"});
    EXPECT_EQ(signIn(password).exitCode, 1);
    startServices({"keychain"});
    EXPECT_EQ(signIn("wrong\n").errors,
              "dovan: Could not sign in: The server did not accept the user name and password.");
    EXPECT_EQ(signIn(password + "\nnot a key\n", {"--existing-key"}).exitCode, 1);
    // None of the refused attempts above may have left a key behind.
    EXPECT_EQ(dovan({"cloud", "show-key"}).exitCode, 1);

    EXPECT_EQ(signIn(password + '\n').exitCode, 0);
    const QString key = shownKey();
    EXPECT_TRUE(platform::CloudAccount::keyFromText(key));
    // Signing in again, here without the final newline, keeps the key. Signing out drops it, so
    // the plain sign-in after that makes a new one.
    EXPECT_EQ(signIn(password).exitCode, 0);
    EXPECT_EQ(shownKey(), key);
    EXPECT_EQ(run("grep", {"-rlF", "-e", key, "-e", password, qEnvironmentVariable("PRIVATE_DESKTOP")}).output, "");

    EXPECT_EQ(dovan({"cloud", "sign-out"}).exitCode, 0);
    EXPECT_EQ(shownKey(), "");
    EXPECT_EQ(signIn(password).exitCode, 0);
    EXPECT_NE(shownKey(), key);
    // The first line of input is the password and the second is the key.
    EXPECT_EQ(signIn(password + '\n' + key, {"--existing-key"}).exitCode, 0);
    EXPECT_EQ(shownKey(), key);
}
