/*
 * Accepts TLS links on a thread of its own and presents each identified peer as a NearbyConnection
 * on the listener's side. A link goes from handshaking through identified to admitted, and its
 * messages are taken only in the last stage, after markPaired() or admitStranger(). The two sides
 * hand each other work through mailboxes and name a link by its number, so work for a link that
 * has gone finds nothing and is dropped. Acknowledgements throttle reading, and strangers are
 * further bound by limits on their number, rate, time and queued bytes.
 */
#include "Platform/network/NearbyListener.h"

#include "Platform/events/Mailbox.h"
#include "Platform/loading/Module.h"
#include "Platform/machine/FreedMemory.h"
#include "Platform/network/MessageFrames.h"
#include "Platform/network/TlsServer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <future>
#include <set>

namespace platform {
namespace {

constexpr std::chrono::seconds closingLimit{2};
constexpr int listenBacklog = 1024;
constexpr qsizetype readChunk = 16 * 1024;
/// Messages handed to the main thread and not yet taken from it. Beyond this the link is read no further, so that a
/// peer that sends faster than it is served waits in TCP rather than in memory.
constexpr int deliveryWindow = 64;

} // namespace

/// The listener's side of one link, on the listener's thread.
class NearbyListener::Link : public QObject {
public:
    // Moves only forward. An identified link reads nothing more from its socket until admit() is
    // called.
    enum class Stage { handshaking, identified, admitted };

    Link(Door& door, quint64 id, QTcpSocket* socket, std::unique_ptr<TlsServerSession> session);
    ~Link() override;

    quint64 id() const { return m_id; }
    Stage stage() const { return m_stage; }
    bool isPaired() const { return m_isPaired; }
    bool isOpen() const { return m_isOpen; }
    bool hasSentAnything() const { return m_handshakeBytes > 0; }

    void admit(bool isPaired);
    void send(const QByteArray& message);
    void setReadingPaused(bool isPaused);
    void acknowledge(int count);
    /// Says goodbye, lets a last answer leave, and deletes itself.
    void close();

private:
    void pump();
    bool takeMessages();
    bool isWithinStrangerRate();
    void awaitWholeMessage();
    void flush();
    /// Runs on this thread once the clock's timer fires, wherever the clock runs its timers.
    std::function<void()> later(void (Link::*step)());
    void handshakeExpired();
    void messageExpired();

    Door& m_door;
    const quint64 m_id;
    QTcpSocket* m_socket;
    std::unique_ptr<TlsServerSession> m_session;
    Stage m_stage = Stage::handshaking;
    // Decrypted bytes not yet taken as messages: the start of one, or whole ones held back by a
    // pause or a full window.
    QByteArray m_plain;
    qsizetype m_handshakeBytes = 0;
    // Limits the handshake at first; close() uses it again to limit the goodbye.
    Timer m_handshakeLimit;
    Timer m_messageLimit;
    Duration m_rateWindowStart{};
    int m_messagesInWindow = 0;
    // Messages posted to the listener that it has not yet reported as handled.
    int m_unacknowledged = 0;
    bool m_isPaired = false;
    bool m_isReadingPaused = false;
    bool m_isOpen = true;
};

/// Owns the server and every link, on the listener's thread.
class NearbyListener::Door : public QObject {
public:
    Door(NearbyListener& listener, TlsServer& tls)
        : listener(listener)
        , tls(tls)
    {
        QObject::connect(&server, &QTcpServer::newConnection, this, &Door::acceptAll);
    }

    ~Door() override
    {
        for (auto& [id, link] : std::exchange(links, {}))
            delete link;
        // Each link's destructor calls deleted(), which erases from this set, so the loop runs
        // over a set moved out of the member. The links must go here, while the Door's members
        // still exist.
        for (auto* link : std::exchange(closing, {}))
            delete link;
    }

    void acceptAll()
    {
        while (auto* socket = server.nextPendingConnection())
            accept(socket);
    }

    void accept(QTcpSocket* socket)
    {
        auto session = tls.makeSession();
        if (!session) {
            delete socket;
            return;
        }
        // Room is made before the newcomer is added: with a limit of 3 and three handshakes open,
        // one closes and the new link makes three again.
        makeRoom([](const Link& link) { return link.stage() == Link::Stage::handshaking; },
                 listener.m_limits.maxHandshaking, true);
        // Numbers rise and are not reused. The map's order is therefore the order of arrival,
        // which makeRoom() takes as age, and late work cannot hit a newer link.
        const quint64 id = ++lastID;
        ++listener.m_acceptedCount;
        links.emplace(id, new Link(*this, id, socket, std::move(session)));
    }

    /// Closes one of those that fit when as many as the limit are open: the oldest that has sent nothing, when the
    /// idle go first, or else the oldest.
    void makeRoom(const std::function<bool(const Link&)>& fits, int limit, bool idleFirst, quint64 spare = 0)
    {
        Link* oldest = nullptr;
        Link* oldestIdle = nullptr;
        int count = 0;
        for (auto& [id, link] : links) {
            // Numbers start at 1, so the default of 0 spares nobody.
            if (id == spare || !link->isOpen() || !fits(*link))
                continue;
            ++count;
            oldest = oldest ? oldest : link;
            if (!oldestIdle && !link->hasSentAnything())
                oldestIdle = link;
        }
        if (count < limit)
            return;
        // Closed only after the loop, because close() erases the link from the map being walked.
        Link* victim = idleFirst && oldestIdle ? oldestIdle : oldest;
        if (victim)
            victim->close();
    }

    void identified(Link& link, const QByteArray& certificate)
    {
        // The newcomer is already past its handshake, so it is spared and not counted. With a
        // limit of 8 and eight other strangers, the oldest of those goes, which leaves eight with
        // the new one.
        makeRoom([](const Link& other) { return other.stage() != Link::Stage::handshaking && !other.isPaired(); },
                 listener.m_limits.maxStrangers, false, link.id());
        listener.m_mailbox->post(
            [listener = &listener, id = link.id(), certificate] { listener->identified(id, certificate); });
    }

    void closed(Link& link)
    {
        // From here on, work posted by number no longer reaches the link; it exists only to finish
        // its goodbye.
        links.erase(link.id());
        closing.insert(&link);
        // The count keeps growing while a stranger is still open. With a crowd size of 100, the
        // hundredth close may find one left, and then each later close looks again until only
        // paired links remain.
        if (++comeAndGone < listener.m_limits.crowdSize)
            return;
        const bool isStrangerLeft =
            std::ranges::any_of(links, [](const auto& entry) { return !entry.second->isPaired(); });
        if (!isStrangerLeft) {
            comeAndGone = 0;
            isCrowdGone = true;
        }
    }

    /// Once the last link of a crowd has been deleted, what they freed goes back.
    void deleted(Link& link)
    {
        closing.erase(&link);
        if (closing.empty() && std::exchange(isCrowdGone, false))
            listener.m_mailbox->post(&returnFreedMemory);
    }

    NearbyListener& listener;
    TlsServer& tls;
    Mailbox mailbox;
    QTcpServer server;
    std::map<quint64, Link*> links;
    /// Closed, and gone once their last words have left.
    std::set<Link*> closing;
    quint64 lastID = 0;
    int comeAndGone = 0;
    bool isCrowdGone = false;
};

class NearbyListener::Thread : public QThread {
public:
    Thread(NearbyListener& listener, std::unique_ptr<TlsServer> tls)
        : m_listener(listener)
        , m_tls(std::move(tls))
    {
        setObjectName("nearby link");
    }

    ~Thread() override
    {
        // The thread must have ended before the members go, since the Door on its stack refers to
        // the TLS server held here.
        quit();
        wait();
    }

    /// Waits until the thread's side is there.
    Door* door() { return m_door.get(); }

protected:
    void run() override
    {
        // A local of run(), so that the Door, its server and its mailbox are made, used and
        // destroyed on this thread. The pointer handed out is valid only until exec() returns.
        Door door(m_listener, *m_tls);
        m_isReady.set_value(&door);
        exec();
    }

private:
    NearbyListener& m_listener;
    std::unique_ptr<TlsServer> m_tls;
    // Standard primitives rather than Qt's, so that a thread sanitizer sees the hand-over.
    std::promise<Door*> m_isReady;
    // Shared, because door() is called many times and a plain future gives its value only once.
    std::shared_future<Door*> m_door = m_isReady.get_future().share();
};

NearbyListener::Link::Link(Door& door, quint64 id, QTcpSocket* socket, std::unique_ptr<TlsServerSession> session)
    : m_door(door)
    , m_id(id)
    , m_socket(socket)
    , m_session(std::move(session))
{
    ++m_door.listener.m_linkCount;
    // Takes the socket over from the server, so that it is deleted with the link.
    m_socket->setParent(this);
    // Messages are small and answered at once: waiting to fill a segment would only delay them.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const auto& limits = m_door.listener.m_limits;
    // Enough for a whole message in its records; beyond it TCP holds the peer back.
    m_socket->setReadBufferSize(limits.maxMessageBytes + messageHeaderSize + readChunk);
    connect(m_socket, &QTcpSocket::readyRead, this, &Link::pump);
    connect(m_socket, &QTcpSocket::disconnected, this, &Link::close);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &Link::close);
    m_handshakeLimit = m_door.listener.m_clock.after(limits.handshakeLimit, later(&Link::handshakeExpired));
    // Bytes may have arrived before readyRead was connected, and no signal would announce them
    // again.
    pump();
}

NearbyListener::Link::~Link()
{
    --m_door.listener.m_linkCount;
    m_door.deleted(*this);
}

// Captures the number instead of the link, which may be deleted before the timer fires or the
// posted step runs.
std::function<void()> NearbyListener::Link::later(void (Link::*step)())
{
    // A test's clock runs its timers on its own thread: the step must still run on this one.
    return [door = &m_door, id = m_id, step] {
        door->mailbox.post([door, id, step] {
            if (const auto link = door->links.find(id); link != door->links.end())
                (link->second->*step)();
        });
    };
}

void NearbyListener::Link::handshakeExpired()
{
    // The step may already be in the mailbox when the timer is cancelled, so the stage is checked
    // again.
    if (m_stage == Stage::handshaking)
        close();
}

void NearbyListener::Link::messageExpired()
{
    if (!m_isPaired)
        close();
}

// Each round first takes the messages already decrypted, then checks whether more may be read, and
// only then reads a chunk. Besides readyRead, it is called whenever a reason for not reading ends,
// because Qt does not signal again for bytes that are already buffered.
void NearbyListener::Link::pump()
{
    const auto& limits = m_door.listener.m_limits;
    while (m_isOpen) {
        if (m_stage == Stage::admitted && !takeMessages())
            return;
        if (m_stage == Stage::identified || m_isReadingPaused || m_unacknowledged >= deliveryWindow)
            return;
        const QByteArray bytes = m_socket->read(readChunk);
        if (bytes.isEmpty())
            return;
        // Adds up only during the handshake. With a limit of 32768, two full chunks of 16384 pass
        // and the next byte closes the link.
        if (m_stage == Stage::handshaking && (m_handshakeBytes += bytes.size()) > limits.maxHandshakeBytes) {
            close();
            return;
        }
        // The buffer may still hold the start of a message from an earlier read, so the session
        // has to append to it.
        const auto progress = m_session->receive(bytes, m_plain);
        // Written before the result is judged, so that whatever the session produced goes out even
        // when the link is about to close.
        flush();
        if (progress == TlsServerSession::Progress::failed || progress == TlsServerSession::Progress::closed) {
            close();
            return;
        }
        if (m_stage == Stage::handshaking && progress == TlsServerSession::Progress::established) {
            // The key in the certificate is what the peer is known by, so one that shows none is
            // turned away.
            const QByteArray certificate = m_session->peerCertificate();
            if (certificate.isEmpty()) {
                close();
                return;
            }
            m_handshakeLimit.cancel();
            m_stage = Stage::identified;
            // Until it is admitted it sends nothing that is read, and a stranger must still bring a message in time.
            awaitWholeMessage();
            m_door.identified(*this, certificate);
        }
    }
}

// Returns false only when it has closed the link. The batch is posted at the end, so two good
// messages followed by an invalid frame in the same batch are not delivered either.
bool NearbyListener::Link::takeMessages()
{
    const auto& limits = m_door.listener.m_limits;
    QList<QByteArray> messages;
    // The batch counts towards the window: with 60 unacknowledged, at most 4 more are taken and
    // the rest stay in m_plain.
    while (!m_isReadingPaused && m_unacknowledged + messages.size() < deliveryWindow) {
        auto frame = takeMessageFrame(m_plain, limits.maxMessageBytes);
        if (frame.kind == MessageFrame::Kind::incomplete) {
            // After a whole message a stranger may stay idle; only a message begun and not
            // finished starts the time limit again.
            if (!m_plain.isEmpty())
                awaitWholeMessage();
            break;
        }
        m_messageLimit.cancel();
        // Only whole messages count against a stranger's rate, however many reads they take to arrive.
        if (frame.kind == MessageFrame::Kind::invalid || !isWithinStrangerRate()) {
            close();
            return false;
        }
        messages << frame.message;
    }
    if (!messages.isEmpty()) {
        m_unacknowledged += int(messages.size());
        m_door.listener.m_mailbox->post(
            [listener = &m_door.listener, id = m_id, messages] { listener->received(id, messages); });
    }
    return true;
}

bool NearbyListener::Link::isWithinStrangerRate()
{
    if (m_isPaired)
        return true;
    const Duration now = m_door.listener.m_clock.uptime();
    // With a limit of 10 and a window begun at 5.0 s, the eleventh message at 5.8 s is refused,
    // while one at 6.0 s opens a new window and counts as its first.
    if (now - m_rateWindowStart >= std::chrono::seconds(1)) {
        m_rateWindowStart = now;
        m_messagesInWindow = 0;
    }
    return ++m_messagesInWindow <= m_door.listener.m_limits.maxStrangerMessagesPerSecond;
}

void NearbyListener::Link::awaitWholeMessage()
{
    // A running limit is not restarted, so sending a message byte by byte gains no time.
    if (m_isPaired || m_messageLimit.isActive())
        return;
    m_messageLimit =
        m_door.listener.m_clock.after(m_door.listener.m_limits.strangerMessageLimit, later(&Link::messageExpired));
}

void NearbyListener::Link::admit(bool isPaired)
{
    if (!m_isOpen || m_stage == Stage::handshaking)
        return;
    // A link admitted as a stranger may be paired later, but a pairing is not taken back.
    m_isPaired = m_isPaired || isPaired;
    if (m_isPaired)
        m_messageLimit.cancel();
    m_stage = Stage::admitted;
    pump();
}

void NearbyListener::Link::send(const QByteArray& message)
{
    // An identified link may already send, so a peer can be answered before any of its messages is
    // read.
    if (!m_isOpen || m_stage == Stage::handshaking)
        return;
    const auto& limits = m_door.listener.m_limits;
    const qsizetype limit = m_isPaired ? limits.maxQueuedBytes : limits.maxStrangerQueuedBytes;
    // A peer that does not take its answers loses the link rather than single messages. With a
    // limit of 1000 and 900 bytes waiting, a message of 101 closes it.
    if (m_socket->bytesToWrite() + message.size() > limit || !m_session->send(framedMessage(message))) {
        close();
        return;
    }
    flush();
}

void NearbyListener::Link::flush()
{
    if (const QByteArray output = m_session->takeOutput(); !output.isEmpty())
        m_socket->write(output);
}

void NearbyListener::Link::setReadingPaused(bool isPaused)
{
    if (std::exchange(m_isReadingPaused, isPaused) && !isPaused)
        pump();
}

void NearbyListener::Link::acknowledge(int count)
{
    const bool wasFull = m_unacknowledged >= deliveryWindow;
    m_unacknowledged = std::max(0, m_unacknowledged - count);
    // Only a link stopped by a full window needs a push here.
    if (wasFull)
        pump();
}

void NearbyListener::Link::close()
{
    // Several paths may lead here for the same link; only the first has any effect.
    if (!std::exchange(m_isOpen, false))
        return;
    m_handshakeLimit.cancel();
    m_messageLimit.cancel();
    // Cut off first, so that the socket's own signals during the shutdown do not call back into
    // pump() or close().
    disconnect(m_socket, nullptr, this, nullptr);
    if (m_stage != Stage::handshaking) {
        // The listener hears of a link only once it is identified, so an earlier end is not
        // reported.
        m_door.listener.m_mailbox->post([listener = &m_door.listener, id = m_id] { listener->lost(id); });
        // A socket that failed is told its error before it leaves the connected state.
        if (m_socket->state() == QAbstractSocket::ConnectedState
            && m_socket->error() == QAbstractSocket::UnknownSocketError) {
            m_session->close();
            flush();
        }
    }
    m_door.closed(*this);
    // A last answer, such as a refusal, still leaves; a peer that does not take it is cut off soon.
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    m_socket->disconnectFromHost();
    // A socket that is already down emits no further disconnected, so the deletion must be asked
    // for here.
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        deleteLater();
        return;
    }
    // Looks the link up among the closing ones by pointer, since later() searches by number in the
    // map it has just left.
    m_handshakeLimit = m_door.listener.m_clock.after(closingLimit, [door = &m_door, link = this] {
        door->mailbox.post([door, link] {
            if (door->closing.contains(link)) {
                link->m_socket->abort();
                link->deleteLater();
            }
        });
    });
}

NearbyConnection::NearbyConnection(NearbyListener& listener, quint64 id, QByteArray peerKeyDigest, QString peerName)
    : QObject(&listener)
    , m_listener(listener)
    , m_id(id)
    , m_peerKeyDigest(std::move(peerKeyDigest))
    , m_peerName(std::move(peerName))
{
}

// True means handed to the link's thread, not delivered: the link may still close before the
// message leaves.
bool NearbyConnection::send(const QByteArray& message)
{
    if (!m_isOpen || message.size() > m_listener.m_limits.maxMessageBytes)
        return false;
    m_listener.onLink(m_id, [message](NearbyListener::Link& link) { link.send(message); });
    return true;
}

void NearbyConnection::close()
{
    if (!m_isOpen)
        return;
    m_listener.onLink(m_id, [](NearbyListener::Link& link) { link.close(); });
    finish();
}

void NearbyConnection::finish()
{
    if (!std::exchange(m_isOpen, false))
        return;
    // Removed before the signal, so that receivers of closed() no longer find it in connections().
    // Deletion waits for the event loop, as this may run inside one of the connection's own
    // signals.
    m_listener.m_connections.erase(m_id);
    emit closed();
    deleteLater();
}

void NearbyConnection::setReadingPaused(bool isPaused)
{
    if (m_isOpen)
        m_listener.onLink(m_id, [isPaused](NearbyListener::Link& link) { link.setReadingPaused(isPaused); });
}

NearbyListener::NearbyListener(TlsIdentity identity, Clock& clock, NearbyLimits limits)
    : m_clock(clock)
    , m_limits(limits)
    , m_mailbox(std::make_unique<Mailbox>())
{
    auto tls = loadModule<TlsServer>("tls-server");
    if (!tls || !tls->configure(identity.toSecret(), int(m_limits.maxPeerCertificateBytes))) {
        // Without the thread, listen() returns false and onLink() does nothing.
        m_errorString = tr("TLS is not available");
        return;
    }
    m_thread = std::make_unique<Thread>(*this, std::move(tls));
    m_thread->start();
}

NearbyListener::~NearbyListener()
{
    // The thread goes first, so that nothing it posts can reach what is left of this.
    m_thread.reset();
    for (const auto& [id, connection] : std::exchange(m_connections, {}))
        delete connection;
}

bool NearbyListener::listen(quint16 port)
{
    if (!m_thread)
        return false;
    struct Listening {
        bool isListening;
        quint16 port;
        QString errorString;
    };
    // The call blocks until the Door's thread has answered, which is what lets the lambda refer to
    // this local. It must therefore not be made from that thread.
    std::promise<Listening> listening;
    Door* door = m_thread->door();
    door->mailbox.post([door, port, &listening] {
        // Qt's default of 50 is less than the strangers that may connect at once; beyond it the system drops
        // their connections until they try again a second later, a paired companion among them.
        door->server.setListenBacklogSize(listenBacklog);
        const bool isListening = door->server.listen(QHostAddress::Any, port);
        listening.set_value({isListening, door->server.serverPort(), door->server.errorString()});
    });
    const Listening result = listening.get_future().get();
    m_port = result.port;
    m_errorString = result.errorString;
    return result.isListening;
}

// The work runs later and on the Door's thread, so it must own what it captures.
void NearbyListener::onLink(quint64 id, std::function<void(Link&)> work) const
{
    if (!m_thread)
        return;
    Door* door = m_thread->door();
    door->mailbox.post([door, id, work = std::move(work)] {
        if (const auto link = door->links.find(id); link != door->links.end())
            work(*link->second);
    });
}

QList<NearbyConnection*> NearbyListener::connections() const
{
    QList<NearbyConnection*> open;
    for (const auto& [id, connection] : m_connections)
        open << connection;
    return open;
}

bool NearbyListener::markPaired(NearbyConnection* connection)
{
    if (!connection->m_isOpen)
        return false;
    if (connection->m_isPaired)
        return true;
    const auto paired =
        std::ranges::count_if(m_connections, [](const auto& entry) { return entry.second->m_isPaired; });
    if (paired >= m_limits.maxPaired) {
        // Still admitted, since otherwise its messages would stay unread. With a limit of 4, a
        // fifth peer stays connected as a stranger and the caller gets false.
        admitStranger(connection);
        return false;
    }
    connection->m_isPaired = connection->m_isAdmitted = true;
    onLink(connection->m_id, [](Link& link) { link.admit(true); });
    return true;
}

void NearbyListener::admitStranger(NearbyConnection* connection)
{
    if (!connection->m_isOpen || std::exchange(connection->m_isAdmitted, true))
        return;
    onLink(connection->m_id, [](Link& link) { link.admit(false); });
}

void NearbyListener::closeAll()
{
    // Walks a copy, because close() erases from the map. The second round, on the Door's thread,
    // also reaches links that have no connection yet, such as those still in their handshake.
    for (const auto& [id, connection] : std::map(m_connections))
        connection->close();
    if (m_thread) {
        m_thread->door()->mailbox.post([door = m_thread->door()] {
            for (const auto& [id, link] : std::map(door->links))
                link->close();
        });
    }
}

void NearbyListener::identified(quint64 id, const QByteArray& certificate)
{
    const QSslCertificate peer(certificate, QSsl::Der);
    const QByteArray digest = TlsIdentity::keyDigest(peer);
    if (peer.isNull() || digest.isEmpty()) {
        onLink(id, [](Link& link) { link.close(); });
        return;
    }
    auto* connection = new NearbyConnection(*this, id, digest, peer.subjectInfo(QSslCertificate::CommonName).value(0));
    // Stored before the signal, so a receiver can pair or admit the connection at once. Until it
    // is admitted its messages stay unread, and an unpaired link that waits too long is closed by
    // its message limit.
    m_connections.emplace(id, connection);
    emit peerConnected(connection);
}

void NearbyListener::received(quint64 id, const QList<QByteArray>& messages)
{
    const QPointer<NearbyConnection> connection = m_connections.contains(id) ? m_connections.at(id) : nullptr;
    for (const auto& message : messages) {
        // Checked before each message, since a receiver may close or delete the connection while
        // handling the one before.
        if (!connection || !connection->m_isOpen)
            return;
        emit connection->messageReceived(message);
    }
    // Sent after the whole batch has been handled, so slow receivers hold back further reading
    // from the peer.
    onLink(id, [count = int(messages.size())](Link& link) { link.acknowledge(count); });
}

void NearbyListener::lost(quint64 id)
{
    // Finds nothing when the connection was closed from this side first, or when its certificate
    // was refused.
    if (const auto connection = m_connections.find(id); connection != m_connections.end())
        connection->second->finish();
}

} // namespace platform
