#include "Platform/instance/RunningInstance.h"

#include "Platform/instance/InstanceName.h"
#include "Platform/resources/Resources.h"

#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace platform {
namespace {

using RunningInstance::Outcome;

/// Long, because an instance that is still launching answers only when it has finished.
constexpr std::chrono::seconds patience(20);

Outcome failure(const QString& reason)
{
    return {Outcome::Kind::failed, reason};
}

Outcome outcomeOf(const QDBusMessage& reply, const BusObject& instance)
{
    if (succeeded(reply))
        return {Outcome::Kind::answered, reply.arguments().value(0).toString()};
    const QDBusError error(reply);
    // An instance that quits, or loses a race to start, while it is asked leaves no owner behind.
    const bool isAbsent = error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::Disconnected
        || error.name() == "org.freedesktop.DBus.Error.NameHasNoOwner" || !instance.isPresent();
    return {isAbsent ? Outcome::Kind::notRunning : Outcome::Kind::failed, error.message()};
}

} // namespace

Outcome RunningInstance::handOver(const QStringList& links)
{
    auto application = instanceObject();
    application.interface = applicationInterface;
    const QVariant platformData = QVariantMap();
    return outcomeOf(links.isEmpty() ? application.callAndWait("Activate", {platformData}, patience)
                                     : application.callAndWait("Open", {links, platformData}, patience),
                     application);
}

Outcome RunningInstance::start(const QString& argument)
{
    const auto connection = busConnection(Bus::session);
    if (!connection.isConnected())
        return failure(QObject::tr("There is no session bus."));
    if (!hasDisplay())
        return failure(QObject::tr("Dovan is not running, and there is no display to start it on."));

    QProcess process;
    process.setProgram(executablePath());
    process.setArguments({argument});
    // A caller that reads this command's output would otherwise wait for Dovan to quit.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 processID = 0;
    if (!process.startDetached(&processID))
        return failure(process.errorString());

    constexpr unsigned long pauseMilliseconds = 5;
    const QDeadlineTimer deadline(patience);
    for (bool isLastTry = false; !isLastTry; QThread::msleep(pauseMilliseconds)) {
        isLastTry = deadline.hasExpired() || kill(pid_t(processID), 0) != 0;
        if (connection.interface()->isServiceRegistered(instanceObject().service))
            return {};
    }
    return failure(QObject::tr("Dovan did not start. Run \"dovan\" to see why."));
}

bool RunningInstance::hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace platform
