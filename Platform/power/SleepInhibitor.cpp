#include "Platform/power/SleepInhibitor.h"

#include "Platform/bus/Logind.h"
#include "Platform/power/ServiceHold.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/x11/X11Display.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QTimer>

#include <algorithm>
#include <list>

#include <X11/extensions/scrnsaver.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// How long a hold that no service has granted counts as awaiting its answers. logind answers within milliseconds,
/// so this runs out only where every service that would grant the hold is busy or stopped.
constexpr auto answerPatience = 250ms;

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
    DesktopHold(HoldKind kind, std::function<void()> onChange)
        : m_onChange(std::move(onChange))
    {
        for (const auto& request : requestsFor(kind))
            m_services.emplace_back(request, [this] { noteChange(); });
        m_suspendsScreenSaver = kind == HoldKind::displaySleep && suspendScreenSaver(true);
        m_patience.setSingleShot(true);
        m_patience.callOnTimeout([this] { noteChange(); });
        m_patience.start(answerPatience);
        m_reported = answers();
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

    bool isAwaitingAnswers() const override
    {
        return !isGranted() && m_patience.isActive() && !std::ranges::all_of(m_services, &ServiceHold::hasAnswered);
    }

private:
    std::pair<bool, bool> answers() const { return {isGranted(), isAwaitingAnswers()}; }

    /// From the event loop, since the one told may end this hold, and with it the service that has just answered.
    void noteChange()
    {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, isAlive = std::weak_ptr(m_lifetime)] {
                if (isAlive.expired())
                    return;
                const auto now = answers();
                if (std::exchange(m_reported, now) != now && m_onChange)
                    m_onChange();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> m_onChange;
    std::list<ServiceHold> m_services;
    bool m_suspendsScreenSaver = false;
    /// Runs while the services that have not answered may still be about to.
    QTimer m_patience;
    std::pair<bool, bool> m_reported;
    std::shared_ptr<bool> m_lifetime = std::make_shared<bool>();
};

class DesktopInhibitor final : public SleepInhibitor {
public:
    std::unique_ptr<SleepHold> hold(HoldKind kind, std::function<void()> onChange) override
    {
        return std::make_unique<DesktopHold>(kind, std::move(onChange));
    }
};

} // namespace

SleepInhibitor& SleepInhibitor::system()
{
    static DesktopInhibitor inhibitor;
    return inhibitor;
}

} // namespace platform
