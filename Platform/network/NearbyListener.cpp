#include "Platform/network/NearbyListener.h"

#include "Platform/network/MessageFrames.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

namespace platform {
namespace {

constexpr std::chrono::seconds closingLimit{2};
constexpr int listenBacklog = 1024;

QSslConfiguration serverConfiguration(const TlsIdentity& identity)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setLocalCertificate(identity.certificate);
    configuration.setPrivateKey(identity.privateKey);
    // Certificates are self-signed, so no authority could vouch for them: a peer is the key it proves to hold,
    // and the handshake fails unless it does prove that.
    configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
    return configuration;
}

} // namespace

class NearbyListener::Server : public QTcpServer {
public:
    explicit Server(NearbyListener& listener)
        : m_listener(listener)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override { m_listener.accept(descriptor); }

private:
    NearbyListener& m_listener;
};

NearbyConnection::NearbyConnection(QSslSocket* socket, const NearbyLimits& limits, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_limits(limits)
    , m_clock(clock)
{
    m_socket->setParent(this);
    m_socket->setReadBufferSize(limits.maxMessageBytes + messageHeaderSize);
    connect(m_socket, &QSslSocket::encrypted, this, &NearbyConnection::identify);
    connect(m_socket, &QSslSocket::sslErrors, m_socket, [socket] { socket->ignoreSslErrors(); });
    connect(m_socket, &QSslSocket::readyRead, this, &NearbyConnection::readMessages);
    connect(m_socket, &QSslSocket::disconnected, this, &NearbyConnection::close);
    connect(m_socket, &QSslSocket::errorOccurred, this, &NearbyConnection::close);
    m_handshakeLimit = clock.after(limits.handshakeLimit, [this] {
        if (!m_isIdentified)
            close();
    });
}

void NearbyConnection::awaitWholeMessage()
{
    if (m_isPaired || m_messageLimit.isActive())
        return;
    m_messageLimit = m_clock.after(m_limits.strangerMessageLimit, [this] {
        if (!m_isPaired)
            close();
    });
}

NearbyConnection::~NearbyConnection() = default;

void NearbyConnection::identify()
{
    const QSslCertificate certificate = m_socket->peerCertificate();
    m_peerKeyDigest = TlsIdentity::keyDigest(certificate);
    if (certificate.isNull() || m_peerKeyDigest.isEmpty()) {
        close();
        return;
    }
    m_handshakeLimit.cancel();
    m_isIdentified = true;
    // Messages are small and answered at once: waiting to fill a segment would only delay them.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_peerName = certificate.subjectInfo(QSslCertificate::CommonName).value(0);
    awaitWholeMessage();
    emit static_cast<NearbyListener*>(parent())->peerConnected(this);
    readMessages();
}

void NearbyConnection::readMessages()
{
    if (!m_isIdentified)
        return;
    const QPointer self(this);
    while (self && m_isOpen && !m_isReadingPaused) {
        m_buffer += m_socket->read(m_limits.maxMessageBytes + messageHeaderSize - m_buffer.size());
        auto frame = takeMessageFrame(m_buffer, m_limits.maxMessageBytes);
        if (frame.kind == MessageFrame::Kind::incomplete) {
            if (!m_buffer.isEmpty())
                awaitWholeMessage();
            return;
        }
        m_messageLimit.cancel();
        // Only whole messages count against a stranger's rate, however many reads they take to arrive.
        if (frame.kind == MessageFrame::Kind::invalid || !isWithinStrangerRate()) {
            close();
            return;
        }
        emit messageReceived(frame.message);
    }
}

void NearbyConnection::setReadingPaused(bool isPaused)
{
    if (std::exchange(m_isReadingPaused, isPaused) && !isPaused)
        QMetaObject::invokeMethod(this, &NearbyConnection::readMessages, Qt::QueuedConnection);
}

bool NearbyConnection::isWithinStrangerRate()
{
    if (m_isPaired)
        return true;
    const Duration now = m_clock.uptime();
    if (now - m_rateWindowStart >= std::chrono::seconds(1)) {
        m_rateWindowStart = now;
        m_messagesInWindow = 0;
    }
    return ++m_messagesInWindow <= m_limits.maxStrangerMessagesPerSecond;
}

bool NearbyConnection::send(const QByteArray& message)
{
    if (!m_isOpen || !m_isIdentified || message.size() > m_limits.maxMessageBytes)
        return false;
    const qsizetype limit = m_isPaired ? m_limits.maxQueuedBytes : m_limits.maxStrangerQueuedBytes;
    if (m_socket->bytesToWrite() + message.size() > limit) {
        close();
        return false;
    }
    m_socket->write(framedMessage(message));
    return true;
}

void NearbyConnection::close()
{
    if (!std::exchange(m_isOpen, false))
        return;
    m_handshakeLimit.cancel();
    m_messageLimit.cancel();
    if (m_isIdentified)
        emit closed();
    disconnect(m_socket, nullptr, this, nullptr);
    // Most closes come from the socket's own signals, and the TLS backend goes on using its state once they return:
    // a failed handshake still sends its alert. Disconnecting there frees that state under it, so the socket is let
    // go only on the next turn of the event loop.
    QMetaObject::invokeMethod(this, &NearbyConnection::letGo, Qt::QueuedConnection);
}

void NearbyConnection::letGo()
{
    // A last answer, such as a refusal, still leaves; a peer that does not take it is cut off soon.
    connect(m_socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
    m_socket->disconnectFromHost();
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        deleteLater();
        return;
    }
    m_handshakeLimit = m_clock.after(closingLimit, [this] {
        m_socket->abort();
        deleteLater();
    });
}

NearbyListener::NearbyListener(TlsIdentity identity, Clock& clock, NearbyLimits limits)
    : m_identity(std::move(identity))
    , m_clock(clock)
    , m_limits(limits)
    , m_configuration(serverConfiguration(m_identity))
    , m_server(std::make_unique<Server>(*this))
{
}

NearbyListener::~NearbyListener()
{
    closeAll();
}

bool NearbyListener::listen(quint16 port)
{
    // Qt's default of 50 is less than the strangers that may connect at once; beyond it the system drops their
    // connections until they try again a second later, a paired companion among them.
    m_server->setListenBacklogSize(listenBacklog);
    return m_server->listen(QHostAddress::Any, port);
}

quint16 NearbyListener::port() const
{
    return m_server->serverPort();
}

QString NearbyListener::errorString() const
{
    return m_server->errorString();
}

QList<NearbyConnection*> NearbyListener::connections() const
{
    QList<NearbyConnection*> open;
    for (const auto& connection : m_connections) {
        if (connection && connection->isOpen() && connection->m_isIdentified)
            open << connection;
    }
    return open;
}

bool NearbyListener::markPaired(NearbyConnection* connection)
{
    if (connection->m_isPaired)
        return true;
    if (count(true) >= m_limits.maxPaired)
        return false;
    connection->m_isPaired = true;
    connection->m_messageLimit.cancel();
    return true;
}

void NearbyListener::closeAll()
{
    for (const auto& connection : std::exchange(m_connections, {})) {
        if (connection)
            connection->close();
    }
}

void NearbyListener::accept(qintptr descriptor)
{
    auto* socket = new QSslSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    makeRoomForStranger();
    socket->setSslConfiguration(m_configuration);
    auto* connection = new NearbyConnection(socket, m_limits, m_clock, this);
    m_connections.append(connection);
    socket->startServerEncryption();
}

void NearbyListener::makeRoomForStranger()
{
    m_connections.removeIf(
        [](const QPointer<NearbyConnection>& connection) { return !connection || !connection->isOpen(); });
    if (count(false) < m_limits.maxStrangers)
        return;
    for (const auto& connection : std::as_const(m_connections)) {
        if (!connection->isPaired()) {
            connection->close();
            return;
        }
    }
}

int NearbyListener::count(bool paired) const
{
    return int(std::ranges::count_if(m_connections, [paired](const QPointer<NearbyConnection>& connection) {
        return connection && connection->isOpen() && connection->isPaired() == paired;
    }));
}

} // namespace platform
