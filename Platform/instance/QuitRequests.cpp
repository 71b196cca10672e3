#include "Platform/instance/QuitRequests.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {
namespace {

int wakeUpDescriptor = -1;

void wakeUp(int)
{
    const int savedError = errno;
    eventfd_write(wakeUpDescriptor, 1);
    errno = savedError;
}

void handleSignalsWith(void (*handler)(int))
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        std::signal(number, handler);
}

} // namespace

QuitRequests::QuitRequests()
    : m_notifier(wakeUpDescriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
        eventfd_t count = 0;
        eventfd_read(wakeUpDescriptor, &count);
        emit received();
    });
    handleSignalsWith(wakeUp);

    // Whether Dovan starts with the session is the login item's business, not the session manager's.
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
}

QuitRequests::~QuitRequests()
{
    handleSignalsWith(SIG_IGN);
    m_notifier.setEnabled(false);
    close(wakeUpDescriptor);
}

} // namespace platform
