// Accepts companions over mutual TLS and carries their messages, without letting strangers wear it down.
#pragma once

#include "Platform/network/TlsIdentity.h"
#include "Platform/time/Clock.h"

#include <QObject>
#include <QSslConfiguration>

class QSslSocket;
class QTcpServer;

namespace platform {

/// What one peer that has not been paired can cost. Paired peers have room of their own.
struct NearbyLimits {
    /// Each message is a 4-byte big-endian length and that many bytes.
    qsizetype maxMessageBytes = 64 * 1024;
    /// Counting those still in the handshake. The one that came first gives way to a newcomer.
    int maxStrangers = 64;
    int maxPaired = 16;
    Duration handshakeLimit = std::chrono::seconds(10);
    /// A stranger must bring its first message, and each message once begun, whole within this.
    Duration strangerMessageLimit = std::chrono::seconds(5);
    /// More than this in a second, and a stranger is cut off.
    int maxStrangerMessagesPerSecond = 20;
    /// Output that a peer does not read, beyond which it is cut off.
    qsizetype maxQueuedBytes = 1024 * 1024;
    qsizetype maxStrangerQueuedBytes = 128 * 1024;
};

/// One peer that completed the handshake with a certificate. It deletes itself once closed.
class NearbyConnection : public QObject {
    Q_OBJECT

public:
    ~NearbyConnection() override;

    /// See TlsIdentity::keyDigest(). The peer proved in the handshake that it holds the key.
    QByteArray peerKeyDigest() const { return m_peerKeyDigest; }
    /// The certificate's common name, exactly as the peer chose it.
    QString peerName() const { return m_peerName; }
    bool isPaired() const { return m_isPaired; }
    bool isOpen() const { return m_isOpen; }

    /// Frames the message. A message over the limit is dropped, and a peer that does not read is cut off.
    bool send(const QByteArray& message);
    void close();
    /// While paused, messages wait in the socket, and a peer that goes on sending is held back by TCP itself.
    void setReadingPaused(bool isPaused);

signals:
    void messageReceived(const QByteArray& message);
    /// Once, after which the connection deletes itself.
    void closed();

private:
    friend class NearbyListener;

    NearbyConnection(QSslSocket* socket, const NearbyLimits& limits, Clock& clock, QObject* parent);
    void identify();
    void readMessages();
    bool isWithinStrangerRate();
    /// Gives a stranger until the limit to complete the message that it owes.
    void awaitWholeMessage();
    void letGo();

    QSslSocket* m_socket;
    const NearbyLimits& m_limits;
    Clock& m_clock;
    Timer m_handshakeLimit;
    Timer m_messageLimit;
    QByteArray m_buffer;
    QByteArray m_peerKeyDigest;
    QString m_peerName;
    Duration m_rateWindowStart{};
    int m_messagesInWindow = 0;
    bool m_isIdentified = false;
    bool m_isPaired = false;
    bool m_isOpen = true;
    bool m_isReadingPaused = false;
};

class NearbyListener : public QObject {
    Q_OBJECT

public:
    NearbyListener(TlsIdentity identity, Clock& clock, NearbyLimits limits = {});
    ~NearbyListener() override;

    /// On every address; port 0 lets the system choose.
    bool listen(quint16 port = 0);
    quint16 port() const;
    QString errorString() const;

    /// Those that completed the handshake and are still open, oldest first.
    QList<NearbyConnection*> connections() const;
    /// Moves it out of the strangers' room. False when the paired peers' room is full.
    bool markPaired(NearbyConnection* connection);
    void closeAll();

signals:
    /// A peer completed the handshake with a certificate.
    void peerConnected(platform::NearbyConnection* connection);

private:
    void accept(qintptr descriptor);
    void makeRoomForStranger();
    int count(bool paired) const;

    class Server;

    const TlsIdentity m_identity;
    Clock& m_clock;
    const NearbyLimits m_limits;
    /// The same for every connection.
    const QSslConfiguration m_configuration;
    std::unique_ptr<Server> m_server;
    /// Every connection, in the order in which they came.
    QList<QPointer<NearbyConnection>> m_connections;
};

} // namespace platform
