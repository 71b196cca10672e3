#include "Platform/session/Session.h"

#include "Platform/bus/Logind.h"
#include "Platform/input/UserInput.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QPointer>

#include <unistd.h>

namespace platform {
namespace {

constexpr auto sessionInterface = "org.freedesktop.login1.Session";

struct ScreenSaver {
    BusObject object;
    /// Nothing while the service is absent.
    std::optional<bool> isActive;
};

ScreenSaver screenSaverNamed(const QString& name)
{
    return {{Bus::session, name, '/' + QString(name).replace('.', '/'), name}};
}

/// logind's "User" is a pair of the user's number and an object path.
bool isCurrentUser(const QVariant& user)
{
    const auto pair = user.value<QDBusArgument>();
    if (pair.currentSignature() != "(uo)")
        return false;
    uint number = 0;
    QDBusObjectPath path;
    pair.beginStructure();
    pair >> number >> path;
    pair.endStructure();
    return number == getuid();
}

class DesktopSession final : public Session {
public:
    explicit DesktopSession(QObject* parent)
        : Session(parent)
    {
        logindManager().onOwnerChanged(this, [this](bool) { findLoginSession(); });
        findLoginSession();

        for (auto& saver : m_screenSavers) {
            saver.object.onOwnerChanged(this, [this, &saver](bool) { ask(&saver); });
            saver.object.onSignal("ActiveChanged", this, [this, &saver](const QVariantList& arguments) {
                saver.isActive = arguments.value(0).toBool();
                update();
            });
            ask(&saver);
        }
    }

    void requestLock() override
    {
        if (m_login)
            m_login->object.send("Lock");
        tellScreenSavers("Lock");
    }

    void declareUserActivity() override
    {
        UserInput::system().nudgePointer();
        tellScreenSavers("SimulateUserActivity");
    }

private:
    struct Login {
        BusObject object;
        bool isOwn = false;
        QVariantMap properties;
    };

    QCoro::Task<> findLoginSession()
    {
        const QPointer self(this);
        // "auto" also finds the user's graphical session for a program that a service manager started outside it.
        const QVariantList name{qEnvironmentVariable("XDG_SESSION_ID", "auto")};
        BusObject object = logindManager();
        const auto reply = co_await object.call("GetSession", name);
        if (!self)
            co_return;

        QVariantMap properties;
        if (reply.signature() == "o") {
            object.path = reply.arguments().first().value<QDBusObjectPath>().path();
            object.interface = sessionInterface;
            followChanges(object);
            properties = co_await object.properties();
            if (!self)
                co_return;
        }
        m_login.reset();
        if (!properties.isEmpty())
            m_login = Login{object, isCurrentUser(properties.value("User")), properties};
        update();
    }

    void followChanges(const BusObject& session)
    {
        m_subscription = std::make_unique<QObject>();
        session.onPropertiesChanged(m_subscription.get(), [this](const QVariantMap& changes) {
            if (m_login)
                m_login->properties.insert(changes);
            update();
        });
    }

    QCoro::Task<> ask(ScreenSaver* saver)
    {
        const QPointer self(this);
        auto call = saver->object.call("GetActive");
        const auto reply = co_await call;
        if (!self)
            co_return;
        saver->isActive.reset();
        if (reply.signature() == "b")
            saver->isActive = reply.arguments().first().toBool();
        update();
    }

    void tellScreenSavers(const QString& method) const
    {
        for (const auto& saver : m_screenSavers) {
            if (saver.isActive.has_value())
                saver.object.send(method);
        }
    }

    void update()
    {
        const bool isActive = !m_login || m_login->properties.value("Active").toBool();
        if (!isActive || (m_login && !m_login->isOwn))
            return setState(std::nullopt, isActive);

        // A locker may tell logind, its own bus service, or both; so one "locked" outweighs the others.
        std::optional<bool> isLocked;
        if (m_login)
            isLocked = m_login->properties.value("LockedHint").toBool();
        for (const auto& saver : m_screenSavers) {
            if (saver.isActive.has_value())
                isLocked = isLocked.value_or(false) || *saver.isActive;
        }
        setState(isLocked, isActive);
    }

    std::optional<Login> m_login;
    std::unique_ptr<QObject> m_subscription;
    std::array<ScreenSaver, 4> m_screenSavers{
        screenSaverNamed("org.freedesktop.ScreenSaver"), screenSaverNamed("org.gnome.ScreenSaver"),
        screenSaverNamed("org.mate.ScreenSaver"), screenSaverNamed("org.xfce.ScreenSaver")};
};

} // namespace

Session& Session::system()
{
    static auto* const session = new DesktopSession(QCoreApplication::instance());
    return *session;
}

void Session::setState(std::optional<bool> lockState, bool isActive)
{
    const bool didLockStateChange = std::exchange(m_lockState, lockState) != lockState;
    if (std::exchange(m_isActive, isActive) != isActive)
        emit activeChanged(isActive);
    if (didLockStateChange)
        emit lockStateChanged();
}

} // namespace platform
