// Runs a program of Dovan's own beside it, so that the libraries that the program needs never enter Dovan itself.
#pragma once

#include <QString>

#include <memory>

#include <sys/types.h>

namespace platform {

/// A program among the modules, started with one end of a stream socket as its file 3; the other end is ours. The
/// program ends when it reads the end of the stream. Any thread, but one at a time.
class HelperProcess {
public:
    /// Null, with a log line, when the program cannot be started.
    static std::unique_ptr<HelperProcess> start(const QString& name);
    /// Closes our end and waits until the program has gone, so that none is left over.
    ~HelperProcess();

    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    int socket() const { return m_socket; }

private:
    HelperProcess(int socket, pid_t process);

    int m_socket;
    pid_t m_process;
};

} // namespace platform
