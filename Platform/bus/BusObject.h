// One interface of one object on D-Bus: its methods, properties and signals. For Platform/ only.
#pragma once

#include <QCoroTask>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QObject>

#include <chrono>
#include <functional>

namespace platform {

enum class Bus { system, session };

QDBusConnection busConnection(Bus bus);

/// Whether the message is an answer rather than an error.
bool succeeded(const QDBusMessage& reply);

/// The answer to a call made on any connection, once it has come.
QCoro::Task<QDBusMessage> answerTo(QDBusPendingCall call);

constexpr auto propertiesInterface = "org.freedesktop.DBus.Properties";
/// What an object of ours with these properties answers to a call of the properties interface's Get or GetAll.
QDBusMessage propertiesAnswer(const QDBusMessage& call, const QVariantMap& properties);

/// A plain value. Its coroutines work on a copy, so it may be a temporary.
struct BusObject {
    /// As long as the main thread may wait for a service.
    static constexpr std::chrono::milliseconds briefly{500};

    Bus bus;
    QString service;
    QString path;
    QString interface;
    /// Whether a call may make the bus start the service. Off, because most belong to some other desktop.
    bool startsService = false;

    QCoro::Task<QDBusMessage> call(const QString& method, const QVariantList& arguments = {},
                                   std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    /// For a caller that keeps the call itself rather than awaiting it.
    QDBusPendingCall startCall(const QString& method, const QVariantList& arguments,
                               std::chrono::milliseconds timeout) const;
    /// For the few answers that a caller cannot go on without.
    QDBusMessage callAndWait(const QString& method, const QVariantList& arguments = {},
                             std::chrono::milliseconds timeout = briefly) const;
    /// A call whose answer does not matter.
    void send(const QString& method, const QVariantList& arguments = {}) const;

    /// Whether the service is running now. Only the bus is asked, so this starts nothing.
    bool isPresent() const;

    /// Empty when the service does not answer in time.
    QCoro::Task<QVariantMap> properties(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    QVariantMap propertiesAndWait() const;

    // Each of these lasts as long as `owner`.
    void onSignal(const QString& name, QObject* owner, std::function<void(const QVariantList&)> handler) const;
    void onPropertiesChanged(QObject* owner, std::function<void(const QVariantMap&)> handler) const;
    /// Reports the service appearing (or being replaced) with true, and leaving with false.
    void onOwnerChanged(QObject* owner, std::function<void(bool isPresent)> handler) const;
};

/// Qt delivers bus signals to slots only; this is the slot.
class BusSignalReceiver : public QObject {
    Q_OBJECT

public:
    BusSignalReceiver(QObject* owner, std::function<void(const QVariantList&)> handler);

public slots:
    void receive(const QDBusMessage& message) { m_handler(message.arguments()); }

private:
    std::function<void(const QVariantList&)> m_handler;
};

} // namespace platform
