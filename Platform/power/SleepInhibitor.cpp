#include "Platform/power/SleepInhibitor.h"

#include "Platform/bus/Logind.h"
#include "Platform/power/ServiceHold.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/x11/X11Display.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <list>

#include <X11/extensions/scrnsaver.h>

namespace platform {
namespace {

HoldRequest logindRequest(const QString& what, const QString& reason, const QStringList& modes = {"block"})
{
    HoldRequest request{logindManager()};
    for (const auto& mode : modes)
        request.alternatives.append({what, BuildInfo::shared().name(), reason, mode});
    return request;
}

/// Whether one of the session manager's inhibitors is Dovan's, of that kind.
QCoro::Task<std::optional<bool>> sessionManagerLists(BusObject manager, uint flag)
{
    const QDBusMessage inhibitors = co_await manager.call("GetInhibitors");
    if (!succeeded(inhibitors))
        co_return std::nullopt;
    for (const auto& path : qdbus_cast<QList<QDBusObjectPath>>(inhibitors.arguments().value(0))) {
        const BusObject inhibitor{manager.bus, manager.service, path.path(), manager.interface + ".Inhibitor"};
        const QDBusMessage application = co_await inhibitor.call("GetAppId");
        const QDBusMessage flags = co_await inhibitor.call("GetFlags");
        if (succeeded(application) && succeeded(flags)
            && application.arguments().value(0).toString() == BuildInfo::shared().bundleIdentifier()
            && (flags.arguments().value(0).toUInt() & flag) != 0)
            co_return true;
    }
    co_return false;
}

/// Whether the power manager names Dovan among those that hold it back. Not every one can list them.
QCoro::Task<std::optional<bool>> powerManagerLists(BusObject manager)
{
    const QDBusMessage inhibitors = co_await manager.call("GetInhibitors");
    if (!succeeded(inhibitors))
        co_return std::nullopt;
    co_return inhibitors.arguments().value(0).toStringList().contains(BuildInfo::shared().name());
}

HoldRequest gnomeRequest(uint flag, const QString& reason)
{
    constexpr uint noWindow = 0;
    return {{Bus::session, "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager"},
            {{BuildInfo::shared().bundleIdentifier(), noWindow, reason, flag}},
            "Uninhibit",
            HoldListing{{"InhibitorRemoved"},
                        [flag](BusObject manager) { return sessionManagerLists(std::move(manager), flag); }}};
}

HoldRequest freedesktopRequest(const QString& service, const QString& interface, const QString& reason,
                               std::optional<HoldListing> listing = std::nullopt)
{
    return {{Bus::session, service, '/' + QString(interface).replace('.', '/'), interface},
            {{BuildInfo::shared().name(), reason}},
            "UnInhibit",
            std::move(listing)};
}

QList<HoldRequest> requestsFor(HoldKind kind)
{
    constexpr uint gnomeSuspend = 4;
    constexpr uint gnomeIdle = 8;
    if (kind == HoldKind::idleSleep) {
        const auto reason = QObject::tr("Keeping the computer awake");
        // Where logind knows the weak mode, the plain one would also refuse the user's own request to sleep.
        return {logindRequest("sleep", reason, {"block-weak", "block"}), gnomeRequest(gnomeSuspend, reason),
                freedesktopRequest("org.freedesktop.PowerManagement", "org.freedesktop.PowerManagement.Inhibit", reason,
                                   HoldListing{{"HasInhibitChanged"}, powerManagerLists})};
    }
    if (kind == HoldKind::displaySleep) {
        const auto reason = QObject::tr("Keeping the display on");
        return {logindRequest("idle", reason), gnomeRequest(gnomeIdle, reason),
                freedesktopRequest("org.freedesktop.ScreenSaver", "org.freedesktop.ScreenSaver", reason)};
    }
    return {logindRequest("handle-lid-switch", QObject::tr("Staying awake with the lid closed"))};
}

/// The X server counts suspensions, so overlapping holds add up.
bool suspendScreenSaver(bool isSuspended)
{
    Display* display = x11Display();
    int unused = 0;
    if (!display || !XScreenSaverQueryExtension(display, &unused, &unused))
        return false;
    const X11ErrorTrap trap(display);
    XScreenSaverSuspend(display, isSuspended);
    return !trap.caughtError();
}

class DesktopHold final : public SleepHold {
public:
    DesktopHold(HoldKind kind, std::function<void()> onGrantChanged)
        : m_onGrantChanged(std::move(onGrantChanged))
    {
        for (const auto& request : requestsFor(kind))
            m_services.emplace_back(request, [this] { reportGrant(); });
        m_suspendsScreenSaver = kind == HoldKind::displaySleep && suspendScreenSaver(true);
        awaitAnswers();
        m_wasGranted = isGranted();
    }

    ~DesktopHold() override
    {
        if (m_suspendsScreenSaver)
            suspendScreenSaver(false);
    }

    bool isGranted() const override
    {
        return m_suspendsScreenSaver || std::ranges::any_of(m_services, &ServiceHold::isGranted);
    }

private:
    /// Qt can only wait for a call by giving it up at the time limit, which would strand a late cookie.
    void awaitAnswers()
    {
        constexpr unsigned long pauseMicroseconds = 200;
        const QDeadlineTimer deadline(BusObject::briefly);
        while (std::ranges::count_if(m_services, &ServiceHold::checkAnswer) < std::ssize(m_services)
               && !deadline.hasExpired())
            QThread::usleep(pauseMicroseconds);
    }

    void reportGrant()
    {
        if (isGranted() != m_wasGranted) {
            m_wasGranted = !m_wasGranted;
            if (m_onGrantChanged)
                m_onGrantChanged();
        }
    }

    std::function<void()> m_onGrantChanged;
    std::list<ServiceHold> m_services;
    bool m_suspendsScreenSaver = false;
    bool m_wasGranted = false;
};

class DesktopInhibitor final : public SleepInhibitor {
public:
    std::unique_ptr<SleepHold> hold(HoldKind kind, std::function<void()> onGrantChanged) override
    {
        return std::make_unique<DesktopHold>(kind, std::move(onGrantChanged));
    }
};

} // namespace

SleepInhibitor& SleepInhibitor::system()
{
    static DesktopInhibitor inhibitor;
    return inhibitor;
}

} // namespace platform
