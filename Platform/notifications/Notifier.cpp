#include "Platform/notifications/Notifier.h"

#include "Platform/bus/BusObject.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/resources/Resources.h"

#include <QApplication>
#include <QHash>

#include <memory>

namespace platform {
namespace {

constexpr auto defaultAction = "default";

class DesktopNotifier final : public Notifier {
public:
    DesktopNotifier()
    {
        setParent(QCoreApplication::instance());
        m_server.onSignal("ActionInvoked", this, [this](const QVariantList& arguments) {
            const auto identifier = identifierOf(arguments.value(0).toUInt());
            if (!identifier.isEmpty() && arguments.value(1).toString() == defaultAction)
                emit activated(identifier);
        });
        m_server.onSignal("NotificationClosed", this, [this](const QVariantList& arguments) {
            m_posted.remove(identifierOf(arguments.value(0).toUInt()));
        });
        // The next server counts afresh, and its numbers belong to other programs.
        m_server.onOwnerChanged(this, [this](bool isPresent) {
            if (!isPresent)
                m_posted.clear();
            emit serverChanged();
        });
    }

    void post(const Notification& notification) override
    {
        withdraw(notification.identifier);
        deliver(notification);
    }

    void withdraw(const QString& identifier) override
    {
        if (const auto number = m_posted.take(identifier); number && *number != 0)
            close(*number);
    }

    void beep() override { QApplication::beep(); }
    void startServer() override { m_server.send("GetCapabilities"); }
    bool isServerRunning() const override { return m_server.isPresent(); }

private:
    QCoro::Task<> deliver(Notification notification)
    {
        const auto& info = BuildInfo::shared();
        const auto actions = notification.isActionable ? QStringList{defaultAction, tr("Open")} : QStringList();
        const QVariantMap hints{{"desktop-entry", info.bundleIdentifier()}, {"sound-name", "message-new-instant"}};
        constexpr uint replacesNothing = 0;
        constexpr int defaultExpiry = -1;
        const QVariantList arguments{
            info.name(), replacesNothing, resourcePath("dovan.svg"), notification.title, notification.body, actions,
            hints,       defaultExpiry};

        const auto number = std::make_shared<uint>();
        m_posted.insert(notification.identifier, number);
        const auto reply = co_await m_server.call("Notify", arguments);
        *number = succeeded(reply) ? reply.arguments().value(0).toUInt() : 0;

        const bool isWanted = m_posted.value(notification.identifier) == number;
        if (isWanted && *number == 0)
            m_posted.remove(notification.identifier);
        else if (!isWanted && *number != 0)
            close(*number);
    }

    void close(uint number) { m_server.send("CloseNotification", {number}); }

    QString identifierOf(uint number) const
    {
        for (const auto& [identifier, posted] : m_posted.asKeyValueRange()) {
            if (*posted == number)
                return identifier;
        }
        return {};
    }

    BusObject m_server{Bus::session, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                       "org.freedesktop.Notifications", true};
    /// The server's number for each notification that is shown; zero while it is on its way.
    QHash<QString, std::shared_ptr<uint>> m_posted;
};

} // namespace

Notifier& Notifier::system()
{
    static auto* const notifier = new DesktopNotifier;
    return *notifier;
}

} // namespace platform
