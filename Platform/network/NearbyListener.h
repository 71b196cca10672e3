// Accepts companions over mutual TLS and carries their messages, without letting strangers wear it down. Handshakes
// and framing run on a thread of the listener's own, so that no stranger costs the main thread anything until it has
// proved which key it holds.
#pragma once

#include "Platform/network/TlsIdentity.h"
#include "Platform/time/Clock.h"

#include <QObject>

#include <atomic>
#include <map>

namespace platform {

/// What one peer that has not been paired can cost. Paired peers have room of their own.
struct NearbyLimits {
    /// Each message is a 4-byte big-endian length and that many bytes.
    qsizetype maxMessageBytes = 64 * 1024;
    /// Links still in the handshake. When all are taken, a newcomer takes the place of the oldest that has sent
    /// nothing yet, or else of the oldest: a companion sends its greeting at once, a crowd that only connects does not.
    int maxHandshaking = 64;
    /// Peers that completed the handshake but are not paired. The one that came first gives way to a newcomer.
    int maxStrangers = 64;
    int maxPaired = 16;
    Duration handshakeLimit = std::chrono::seconds(10);
    /// What a peer may send before its handshake is complete, and how much of that its certificates may take. A
    /// companion sends one self-signed certificate of well under a kilobyte; a long chain is refused unread, and
    /// every certificate let in costs the link's thread a third of a millisecond to read.
    qsizetype maxHandshakeBytes = 32 * 1024;
    int maxPeerCertificateBytes = 4 * 1024;
    /// A stranger must bring its first message, and each message once begun, whole within this.
    Duration strangerMessageLimit = std::chrono::seconds(5);
    /// More than this in a second, and a stranger is cut off.
    int maxStrangerMessagesPerSecond = 20;
    /// Output that a peer does not read, beyond which it is cut off.
    qsizetype maxQueuedBytes = 1024 * 1024;
    qsizetype maxStrangerQueuedBytes = 128 * 1024;
    /// Once this many links have come and gone, the memory that they freed goes back to the system as soon as no
    /// stranger is left.
    int crowdSize = 256;
};

class Mailbox;
class NearbyListener;

/// One peer that completed the handshake with a certificate. Nothing it sends is read until the listener is told
/// whether it is paired. It deletes itself once closed.
class NearbyConnection : public QObject {
    Q_OBJECT

public:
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

    NearbyConnection(NearbyListener& listener, quint64 id, QByteArray peerKeyDigest, QString peerName);
    /// The link is gone on the listener's side.
    void finish();

    NearbyListener& m_listener;
    const quint64 m_id;
    const QByteArray m_peerKeyDigest;
    const QString m_peerName;
    bool m_isPaired = false;
    bool m_isAdmitted = false;
    bool m_isOpen = true;
};

class NearbyListener : public QObject {
    Q_OBJECT

public:
    NearbyListener(TlsIdentity identity, Clock& clock, NearbyLimits limits = {});
    ~NearbyListener() override;

    /// On every address; port 0 lets the system choose.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_port; }
    QString errorString() const { return m_errorString; }

    /// Those that completed the handshake and are still open, oldest first.
    QList<NearbyConnection*> connections() const;
    /// Moves it out of the strangers' room, and reads what it sends without a stranger's limits. False when the
    /// paired peers' room is full.
    bool markPaired(NearbyConnection* connection);
    /// Reads what it sends, under a stranger's limits.
    void admitStranger(NearbyConnection* connection);
    void closeAll();

    /// Every link on the listener's thread, handshaking or not, closing ones included.
    int linkCount() const { return m_linkCount.load(); }
    /// Every link taken so far.
    int acceptedCount() const { return m_acceptedCount.load(); }

signals:
    /// A peer completed the handshake with a certificate. Nothing it sends is read until it is marked paired or
    /// admitted as a stranger.
    void peerConnected(platform::NearbyConnection* connection);

private:
    friend class NearbyConnection;
    class Link;
    class Door;
    class Thread;

    void identified(quint64 id, const QByteArray& certificate);
    void received(quint64 id, const QList<QByteArray>& messages);
    void lost(quint64 id);
    /// Runs on the listener's thread, with its side of the link of that ID, if it is still there.
    void onLink(quint64 id, std::function<void(Link&)> work) const;

    Clock& m_clock;
    const NearbyLimits m_limits;
    /// What the listener's thread hands to this one.
    std::unique_ptr<Mailbox> m_mailbox;
    std::unique_ptr<Thread> m_thread;
    quint16 m_port = 0;
    QString m_errorString;
    /// Open connections by ID, which grows with each link, so oldest first.
    std::map<quint64, NearbyConnection*> m_connections;
    std::atomic<int> m_linkCount{0};
    std::atomic<int> m_acceptedCount{0};
};

} // namespace platform
