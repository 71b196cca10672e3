#include "Platform/loading/HelperProcess.h"

#include "Platform/resources/Layout.h"
#include "Platform/resources/Resources.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(logHelpers, "dovan.helpers")

constexpr int helperSocket = 3;

/// Spawns the program with `socket` as its file 3. Every other file of Dovan's is closed on exec.
pid_t spawnWith(const QByteArray& path, int socket)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, socket, helperSocket);
    char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t process = 0;
    // posix_spawn rather than fork: it copies none of Dovan's threads or memory, and is safe among them.
    const int failure = posix_spawn(&process, path.constData(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failure != 0) {
        qCWarning(logHelpers, "%s could not be started: %s", path.constData(), std::strerror(failure));
        return -1;
    }
    return process;
}

} // namespace

std::unique_ptr<HelperProcess> HelperProcess::start(const QString& name)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        qCWarning(logHelpers, "No socket for %s: %s", qUtf8Printable(name), std::strerror(errno));
        return nullptr;
    }
    const QByteArray path = QString(installationPrefix() + '/' + moduleFolder + '/' + name).toLocal8Bit();
    const pid_t process = spawnWith(path, ends[1]);
    close(ends[1]);
    if (process < 0) {
        close(ends[0]);
        return nullptr;
    }
    return std::unique_ptr<HelperProcess>(new HelperProcess(ends[0], process));
}

HelperProcess::HelperProcess(int socket, pid_t process)
    : m_socket(socket)
    , m_process(process)
{
}

HelperProcess::~HelperProcess()
{
    close(m_socket);
    while (waitpid(m_process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace platform
