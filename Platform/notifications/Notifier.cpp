#include "Platform/notifications/Notifier.h"

#include "Platform/bus/BusObject.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/resources/Resources.h"

#include <QApplication>
#include <QHash>

#include <algorithm>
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
        if (const auto posted = m_posted.take(identifier); posted.number && *posted.number != 0)
            close(*posted.number);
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
        remember(notification.identifier, number);
        const auto reply = co_await m_server.call("Notify", arguments);
        *number = succeeded(reply) ? reply.arguments().value(0).toUInt() : 0;

        const bool isWanted = m_posted.value(notification.identifier).number == number;
        if (isWanted && *number == 0)
            m_posted.remove(notification.identifier);
        else if (!isWanted && *number != 0)
            close(*number);
    }

    void close(uint number) { m_server.send("CloseNotification", {number}); }

    void remember(const QString& identifier, std::shared_ptr<uint> number)
    {
        m_posted.insert(identifier, {std::move(number), ++m_postings});
        if (m_posted.size() <= maxRemembered)
            return;
        const auto oldest = std::min_element(m_posted.begin(), m_posted.end(), [](const auto& one, const auto& other) {
            return one.order < other.order;
        });
        m_posted.erase(oldest);
    }

    QString identifierOf(uint number) const
    {
        for (const auto& [identifier, posted] : m_posted.asKeyValueRange()) {
            if (*posted.number == number)
                return identifier;
        }
        return {};
    }

    BusObject m_server{Bus::session, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                       "org.freedesktop.Notifications", true};
    struct Posted {
        /// Zero while it is on its way.
        std::shared_ptr<uint> number;
        /// Which posting it was, counted from the first.
        quint64 order = 0;
    };
    /// A server that keeps every notification until the user closes it would otherwise have each one remembered
    /// here. Beyond these, the oldest is forgotten, and stays on the screen until the user closes it.
    static constexpr qsizetype maxRemembered = 32;
    /// The server's number for each notification that is shown, until the server says that it is closed.
    QHash<QString, Posted> m_posted;
    quint64 m_postings = 0;
};

} // namespace

Notifier& Notifier::system()
{
    static auto* const notifier = new DesktopNotifier;
    return *notifier;
}

} // namespace platform
