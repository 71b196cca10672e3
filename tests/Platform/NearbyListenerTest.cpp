#include "Platform/network/NearbyListener.h"

#include "tests/support/ManualClock.h"
#include "tests/support/Waiting.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace platform;
using namespace std::chrono_literals;

namespace {

const TlsIdentity& identity(const char* name)
{
    static std::map<std::string, TlsIdentity> identities;
    if (!identities.contains(name))
        identities.emplace(name, *TlsIdentity::generate(name));
    return identities.at(name);
}

QByteArray frame(const QByteArray& message, quint32 length)
{
    char header[4];
    qToBigEndian(length, header);
    return QByteArray(header, 4) + message;
}

/// A ClientHello as raw bytes, so that no TLS library's own policy can refuse to send it.
QByteArray clientHello(quint16 version, std::initializer_list<quint16> ciphers)
{
    QByteArray body;
    const auto put16 = [&body](quint16 value) { body += char(value >> 8), body += char(value & 0xff); };
    put16(version);
    body += QByteArray(32, '\x2a');
    body += '\0';
    put16(quint16(2 * ciphers.size()));
    for (const quint16 cipher : ciphers)
        put16(cipher);
    body += QByteArray::fromHex("0100");
    const auto size = body.size();
    const QByteArray handshake = QByteArray::fromHex("01") + char(0) + char(size >> 8) + char(size & 0xff) + body;
    const auto length = handshake.size();
    return QByteArray::fromHex("160301") + char(length >> 8) + char(length & 0xff) + handshake;
}

struct Peer {
    /// With a chain, the certificate goes with that many copies of itself, as a stranger's long chain would.
    explicit Peer(quint16 port, const TlsIdentity* own, int chain = 0)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        if (own) {
            configuration.setLocalCertificateChain(QList<QSslCertificate>(chain + 1, own->certificate));
            configuration.setPrivateKey(own->privateKey);
        }
        // Qt's own client stalls sending a long chain over TLS 1.3, so a chain goes in the clear as 1.2 has it.
        if (chain > 0)
            configuration.setProtocol(QSsl::TlsV1_2);
        configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
        socket.setSslConfiguration(configuration);
        QObject::connect(&socket, &QSslSocket::sslErrors, &socket, [this] { socket.ignoreSslErrors(); });
        socket.connectToHostEncrypted("127.0.0.1", port);
    }

    bool isConnected() const { return socket.state() == QAbstractSocket::ConnectedState; }

    QSslSocket socket;
};

struct Listening : testing::Test {
    Listening()
    {
        EXPECT_TRUE(listener.listen());
        QObject::connect(&listener, &NearbyListener::peerConnected, [this](NearbyConnection* connection) {
            if (admitsAtOnce)
                listener.admitStranger(connection);
        });
    }

    /// A socket that connects and sends nothing, once the listener has taken it.
    std::unique_ptr<QTcpSocket> idle()
    {
        auto socket = std::make_unique<QTcpSocket>();
        const int before = listener.acceptedCount();
        socket->connectToHost("127.0.0.1", listener.port());
        EXPECT_TRUE(test::eventually([&] { return listener.acceptedCount() > before; }));
        return socket;
    }

    test::ManualClock clock;
    NearbyLimits limits{.maxHandshaking = 3, .maxStrangers = 3, .maxPaired = 1};
    bool admitsAtOnce = true;
    NearbyListener listener{identity("Computer"), clock, limits};
};

TEST_F(Listening, APeerIsTheKeyItProvedAndCarriesFramedMessages)
{
    QList<QByteArray> received;
    NearbyConnection* arrived = nullptr;
    QObject::connect(&listener, &NearbyListener::peerConnected, [&](NearbyConnection* connection) {
        arrived = connection;
        QObject::connect(connection, &NearbyConnection::messageReceived,
                         [&](const QByteArray& message) { received << message; });
    });
    Peer peer(listener.port(), &identity("Phone"));
    ASSERT_TRUE(test::eventually([&] { return arrived != nullptr; }));
    EXPECT_EQ(arrived->peerKeyDigest(), identity("Phone").keyDigest());
    EXPECT_EQ(arrived->peerName(), "Phone");
    EXPECT_EQ(TlsIdentity::keyDigest(peer.socket.peerCertificate()), identity("Computer").keyDigest());

    // Split anywhere, and several at once.
    const QByteArray bytes = frame("first", 5) + frame("second", 6);
    peer.socket.write(bytes.left(3));
    peer.socket.flush();
    test::settle();
    peer.socket.write(bytes.mid(3));
    EXPECT_TRUE(test::eventually([&] { return received == QList<QByteArray>{"first", "second"}; }));

    EXPECT_TRUE(arrived->send("answer"));
    EXPECT_TRUE(test::eventually([&] { return peer.socket.bytesAvailable() >= 10; }));
    EXPECT_EQ(peer.socket.readAll(), frame("answer", 6));
}

TEST_F(Listening, APeerWithoutACertificateOrTooLongAHandshakeNeverArrives)
{
    int arrivals = 0;
    QObject::connect(&listener, &NearbyListener::peerConnected, [&] { ++arrivals; });
    Peer anonymous(listener.port(), nullptr);
    EXPECT_TRUE(test::eventually([&] { return !anonymous.isConnected(); }));

    QTcpSocket silent;
    silent.connectToHost("127.0.0.1", listener.port());
    ASSERT_TRUE(test::eventually([&] { return silent.state() == QAbstractSocket::ConnectedState; }));
    clock.advance(limits.handshakeLimit);
    EXPECT_TRUE(test::eventually([&] { return silent.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(arrivals, 0);
}

TEST_F(Listening, AMessageOverTheLimitOrAFloodFromAStrangerCutsItOff)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray flood;
    for (int count = 0; count <= limits.maxStrangerMessagesPerSecond; ++count)
        flood += frame("{}", 2);
    const Case cases[] = {
        {"too long", frame({}, quint32(limits.maxMessageBytes + 1))}, {"empty", frame({}, 0)}, {"flood", flood}};
    for (const auto& [name, bytes] : cases) {
        Peer peer(listener.port(), &identity("Phone"));
        ASSERT_TRUE(test::eventually([&] { return peer.socket.isEncrypted(); })) << name;
        peer.socket.write(bytes);
        EXPECT_TRUE(test::eventually([&] { return !peer.isConnected(); })) << name;
    }
}

TEST_F(Listening, StrangersMakeRoomForNewcomersButNeverTakeAPairedPeersPlace)
{
    QList<NearbyConnection*> arrived;
    QObject::connect(&listener, &NearbyListener::peerConnected,
                     [&](NearbyConnection* connection) { arrived << connection; });
    Peer paired(listener.port(), &identity("Phone"));
    ASSERT_TRUE(test::eventually([&] { return arrived.size() == 1; }));
    EXPECT_TRUE(listener.markPaired(arrived.constFirst()));

    std::vector<std::unique_ptr<Peer>> strangers;
    for (int count = 0; count < 6; ++count) {
        strangers.push_back(std::make_unique<Peer>(listener.port(), &identity("Stranger")));
        ASSERT_TRUE(test::eventually([&] { return arrived.size() == count + 2; }));
    }
    EXPECT_TRUE(test::eventually([&] { return listener.connections().size() == 1 + limits.maxStrangers; }));
    EXPECT_TRUE(paired.isConnected());
    EXPECT_TRUE(test::eventually([&] { return !strangers.front()->isConnected(); }));
    EXPECT_TRUE(strangers.back()->isConnected());

    // The paired peers' room is full, so a second one stays a stranger.
    EXPECT_FALSE(listener.markPaired(listener.connections().constLast()));
}

TEST_F(Listening, AFailedHandshakeOfAnyKindClosesThatLinkAlone)
{
    QList<NearbyConnection*> arrived;
    QObject::connect(&listener, &NearbyListener::peerConnected,
                     [&](NearbyConnection* connection) { arrived << connection; });
    Peer paired(listener.port(), &identity("Phone"));
    ASSERT_TRUE(test::eventually([&] { return arrived.size() == 1; }));

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"TLS 1.0 only", clientHello(0x0301, {0x002f, 0x0035, 0xc013})},
        {"TLS 1.1 only", clientHello(0x0302, {0x002f, 0x0035, 0xc013})},
        {"no shared cipher", clientHello(0x0303, {0x0004, 0x0005, 0x000a})},
        {"empty hello", QByteArray::fromHex("160301004401000040") + QByteArray(64, '\0')},
        {"not TLS", QByteArray("GET / HTTP/1.0\r\n\r\n")},
    };
    for (const auto& [name, bytes] : cases) {
        QTcpSocket hostile;
        hostile.connectToHost("127.0.0.1", listener.port());
        ASSERT_TRUE(test::eventually([&] { return hostile.state() == QAbstractSocket::ConnectedState; })) << name;
        hostile.write(bytes);
        EXPECT_TRUE(test::eventually([&] { return hostile.state() == QAbstractSocket::UnconnectedState; })) << name;
    }
    test::settle();
    ASSERT_EQ(listener.connections(), arrived);
    EXPECT_TRUE(arrived.constFirst()->send("still here"));
    EXPECT_TRUE(test::eventually([&] { return paired.socket.bytesAvailable() >= 14; }));
    EXPECT_EQ(arrived.size(), 1);
}

TEST_F(Listening, AStrangerMustBringWholeMessagesInTimeButAPairedPeerMayPause)
{
    QList<NearbyConnection*> arrived;
    QObject::connect(&listener, &NearbyListener::peerConnected,
                     [&](NearbyConnection* connection) { arrived << connection; });
    const auto connectPeer = [&](const char* name) {
        auto peer = std::make_unique<Peer>(listener.port(), &identity(name));
        const auto count = arrived.size();
        EXPECT_TRUE(test::eventually([&] { return arrived.size() == count + 1 && peer->socket.isEncrypted(); }));
        return peer;
    };
    const auto paired = connectPeer("Phone");
    ASSERT_TRUE(listener.markPaired(arrived.constLast()));
    const auto talking = connectPeer("Stranger");
    int talked = 0;
    QObject::connect(arrived.constLast(), &NearbyConnection::messageReceived, [&] { ++talked; });
    const auto silent = connectPeer("Stranger");
    const auto stalled = connectPeer("Stranger");

    const QByteArray half = frame("{}", 2).left(4);
    talking->socket.write(frame("{}", 2));
    stalled->socket.write(half);
    paired->socket.write(half);
    ASSERT_TRUE(test::eventually([&] { return talked == 1; }));
    clock.advance(limits.strangerMessageLimit - 1s);
    talking->socket.write(half);
    test::settle();
    clock.advance(1s);
    EXPECT_TRUE(test::eventually([&] { return !silent->isConnected() && !stalled->isConnected(); }));
    // Each message has its own time: the one begun last may still be finished.
    talking->socket.write(QByteArray("{}"));
    ASSERT_TRUE(test::eventually([&] { return talked == 2; }));
    clock.advance(limits.strangerMessageLimit - 1s);
    EXPECT_TRUE(talking->isConnected());
    EXPECT_TRUE(paired->isConnected());
    EXPECT_EQ(listener.connections().size(), 2);
}

TEST_F(Listening, AChainOfCertificatesBeyondTheLimitIsRefusedUnread)
{
    int arrivals = 0;
    QObject::connect(&listener, &NearbyListener::peerConnected, [&] { ++arrivals; });
    for (const int chain : {200, 40}) {
        Peer stranger(listener.port(), &identity("Stranger"), chain);
        EXPECT_TRUE(test::eventually([&] { return stranger.socket.state() == QAbstractSocket::UnconnectedState; }))
            << chain;
        EXPECT_FALSE(stranger.socket.isEncrypted()) << chain;
    }
    Peer companion(listener.port(), &identity("Phone"), 1);
    EXPECT_TRUE(test::eventually([&] { return arrivals == 1 && companion.socket.isEncrypted(); }));
}

TEST_F(Listening, ACrowdThatOnlyConnectsGivesWayToAPeerThatHandshakesAndNeverToOneThatIsThrough)
{
    QList<NearbyConnection*> arrived;
    QObject::connect(&listener, &NearbyListener::peerConnected,
                     [&](NearbyConnection* connection) { arrived << connection; });
    // Room is left for the companion among the strangers that are through.
    std::vector<std::unique_ptr<Peer>> through;
    for (int count = 0; count < limits.maxStrangers - 1; ++count) {
        through.push_back(std::make_unique<Peer>(listener.port(), &identity("Stranger")));
        ASSERT_TRUE(test::eventually([&] { return arrived.size() == count + 1; }));
    }
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int count = 0; count < limits.maxHandshaking; ++count)
        crowd.push_back(idle());
    Peer companion(listener.port(), &identity("Phone"));
    for (int count = 0; count < 2 * limits.maxHandshaking; ++count)
        crowd.push_back(idle());
    EXPECT_TRUE(test::eventually([&] { return companion.socket.isEncrypted() && arrived.size() == 3; }));
    EXPECT_TRUE(std::ranges::all_of(through, [](const auto& peer) { return peer->isConnected(); }));
    EXPECT_TRUE(test::eventually([&] {
        return std::ranges::count_if(
                   crowd, [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; })
            == limits.maxHandshaking;
    }));
}

TEST_F(Listening, NothingIsReadBeforeThePeerIsKnownSoAPairedOneIsNeverHeldToAStrangersRate)
{
    admitsAtOnce = false;
    NearbyConnection* arrived = nullptr;
    int received = 0;
    QObject::connect(&listener, &NearbyListener::peerConnected, [&](NearbyConnection* connection) {
        arrived = connection;
        QObject::connect(connection, &NearbyConnection::messageReceived, [&] { ++received; });
    });
    Peer paired(listener.port(), &identity("Phone"));
    ASSERT_TRUE(test::eventually([&] { return arrived && paired.socket.isEncrypted(); }));
    const int burst = 2 * limits.maxStrangerMessagesPerSecond;
    for (int count = 0; count < burst; ++count)
        paired.socket.write(frame("{}", 2));
    test::settle();
    EXPECT_EQ(received, 0);

    EXPECT_TRUE(listener.markPaired(arrived));
    EXPECT_TRUE(test::eventually([&] { return received == burst; }));
    EXPECT_TRUE(paired.isConnected());
}

} // namespace
