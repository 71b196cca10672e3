#include "Platform/instance/QuitRequests.h"

#include "Platform/bus/BusObject.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QGuiApplication>
#include <QPointer>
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

/// The session manager of desktops that end a session by asking each program on their list, over the bus.
const BusObject sessionManager{Bus::session, "org.gnome.SessionManager", "/org/gnome/SessionManager",
                               "org.gnome.SessionManager"};
constexpr auto applicationID = "com.pellworth.Dovan";

BusObject clientAt(const QString& path)
{
    return {Bus::session, sessionManager.service, path, "org.gnome.SessionManager.ClientPrivate"};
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

    // The X session manager's "die" arrives as a quit event, which would end the event loop at once.
    qGuiApp->installEventFilter(this);
    // Whether Dovan starts with the session is the login item's business, not the session manager's.
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this,
            [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });

    // A manager that started Dovan names the start, so that it can tell its programs apart; children must not
    // inherit the name.
    m_startupID = qEnvironmentVariable("DESKTOP_AUTOSTART_ID");
    qunsetenv("DESKTOP_AUTOSTART_ID");
    sessionManager.onOwnerChanged(this, [this](bool isPresent) {
        leaveSession();
        if (isPresent)
            joinSession();
    });
    joinSession();
}

QuitRequests::~QuitRequests()
{
    handleSignalsWith(SIG_IGN);
    m_notifier.setEnabled(false);
    close(wakeUpDescriptor);
    if (m_sessionClient.isEmpty())
        return;
    // Not waiting for the answer: the bus delivers these before the goodbye of the instance's name, which is waited
    // for.
    if (m_isEndingSession)
        clientAt(m_sessionClient).send("EndSessionResponse", {true, QString()});
    else
        sessionManager.send("UnregisterClient", {QVariant::fromValue(QDBusObjectPath(m_sessionClient))});
}

bool QuitRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != qGuiApp || event->type() != QEvent::Quit)
        return false;
    emit received();
    return true;
}

QCoro::Task<> QuitRequests::joinSession()
{
    const QPointer self(this);
    const auto registration = ++m_registrations;
    const QVariantList arguments{QString(applicationID), std::exchange(m_startupID, {})};
    // Without such a manager the bus answers at once that nobody has the name.
    const QDBusMessage reply = co_await sessionManager.call("RegisterClient", arguments);
    if (!self || registration != m_registrations || !succeeded(reply) || reply.arguments().isEmpty())
        co_return;
    m_sessionClient = qdbus_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    m_clientWatch = std::make_unique<QObject>();
    const BusObject client = clientAt(m_sessionClient);
    // Nothing here needs to hold the session open, and what is left to do is done by the time Dovan exits.
    client.onSignal("QueryEndSession", m_clientWatch.get(), [client](const QVariantList&) {
        client.send("EndSessionResponse", {true, QString()});
    });
    client.onSignal("EndSession", m_clientWatch.get(), [this](const QVariantList&) {
        m_isEndingSession = true;
        emit received();
    });
    client.onSignal("Stop", m_clientWatch.get(), [this](const QVariantList&) { emit received(); });
}

void QuitRequests::leaveSession()
{
    ++m_registrations;
    m_sessionClient.clear();
    m_clientWatch.reset();
}

} // namespace platform
