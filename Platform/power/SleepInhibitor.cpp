#include "Platform/power/SleepInhibitor.h"

#include "Platform/bus/Logind.h"
#include "Platform/power/ServiceHold.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/x11/X11Display.h"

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

HoldRequest gnomeRequest(uint flag, const QString& reason)
{
    constexpr uint noWindow = 0;
    return {{Bus::session, "org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager"},
            {{BuildInfo::shared().bundleIdentifier(), noWindow, reason, flag}},
            "Uninhibit"};
}

HoldRequest freedesktopRequest(const QString& service, const QString& interface, const QString& reason)
{
    return {{Bus::session, service, '/' + QString(interface).replace('.', '/'), interface},
            {{BuildInfo::shared().name(), reason}},
            "UnInhibit"};
}

QList<HoldRequest> requestsFor(HoldKind kind)
{
    constexpr uint gnomeSuspend = 4;
    constexpr uint gnomeIdle = 8;
    if (kind == HoldKind::idleSleep) {
        const auto reason = QObject::tr("Keeping the computer awake");
        // Where logind knows the weak mode, the plain one would also refuse the user's own request to sleep.
        return {
            logindRequest("sleep", reason, {"block-weak", "block"}), gnomeRequest(gnomeSuspend, reason),
            freedesktopRequest("org.freedesktop.PowerManagement", "org.freedesktop.PowerManagement.Inhibit", reason)};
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
    explicit DesktopHold(HoldKind kind)
    {
        for (const auto& request : requestsFor(kind))
            m_services.emplace_back(request);
        m_suspendsScreenSaver = kind == HoldKind::displaySleep && suspendScreenSaver(true);
        awaitAnswers();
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

    std::list<ServiceHold> m_services;
    bool m_suspendsScreenSaver = false;
};

class DesktopInhibitor final : public SleepInhibitor {
public:
    std::unique_ptr<SleepHold> hold(HoldKind kind) override { return std::make_unique<DesktopHold>(kind); }
};

} // namespace

SleepInhibitor& SleepInhibitor::system()
{
    static DesktopInhibitor inhibitor;
    return inhibitor;
}

} // namespace platform
