// What a stranger sends to the nearby link, taken by the real listener over loopback: a first flight of raw bytes, or,
// after the byte 0xff and a byte of choices, a real handshake with or without a certificate or with a chain of them,
// after which the rest goes as the stream of messages, read as a stranger's or as a paired peer's. Nothing may bring
// the program down, and every link must be let go once its peer is done.
#include "Platform/network/NearbyListener.h"
#include "tests/fuzz/FuzzInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <QSslSocket>

#include <sys/socket.h>

#include <cstdio>

namespace {

struct Counts {
    int runs = 0;
    int handshakes = 0;
    int arrivals = 0;
    ~Counts()
    {
        std::fprintf(stderr, "%d runs, %d complete handshakes, %d peers admitted\n", runs, handshakes, arrivals);
    }
};

Counts counts;

const platform::TlsIdentity& identity(const char* name)
{
    static std::map<std::string, platform::TlsIdentity> identities;
    if (!identities.contains(name))
        identities.emplace(name, *platform::TlsIdentity::generate(name));
    return identities.at(name);
}

/// Handles events until the condition holds; a link that is never let go is a fault.
template<typename Condition>
void handleEventsUntil(Condition condition)
{
    for (const QDeadlineTimer deadline(5000); !condition();) {
        if (deadline.hasExpired())
            __builtin_trap();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

struct Setup {
    Setup()
    {
        QObject::connect(&listener, &platform::NearbyListener::peerConnected,
                         [this](platform::NearbyConnection* connection) {
                             ++counts.arrivals;
                             if (admitsAsPaired)
                                 listener.markPaired(connection);
                             else
                                 listener.admitStranger(connection);
                         });
        if (!listener.listen())
            __builtin_trap();
    }

    int argc = 1;
    char name[10] = "tls_hello";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    platform::NearbyListener listener{identity("Computer"), platform::Clock::system()};
    bool admitsAsPaired = false;
};

Setup& setup()
{
    static Setup setup;
    return setup;
}

/// The peer is done sending: the listener must read to the end and close.
void finishSending(QAbstractSocket& socket)
{
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
    }
    ::shutdown(int(socket.socketDescriptor()), SHUT_WR);
}

void sendRaw(quint16 port, const QByteArray& bytes)
{
    QTcpSocket stranger;
    stranger.connectToHost(QHostAddress::LocalHost, port);
    if (!stranger.waitForConnected(5000))
        __builtin_trap();
    stranger.write(bytes);
    finishSending(stranger);
    handleEventsUntil([&] { return setup().listener.linkCount() == 0; });
}

void handshakeAndSend(quint16 port, quint8 choice, const QByteArray& stream)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    const int chain = choice >> 4;
    if ((choice & 0x01) != 0) {
        const auto& own = identity("Stranger");
        configuration.setLocalCertificateChain(QList<QSslCertificate>(chain * 4 + 1, own.certificate));
        configuration.setPrivateKey(own.privateKey);
    }
    configuration.setProtocol((choice & 0x02) != 0 ? QSsl::TlsV1_2 : QSsl::TlsV1_3);
    configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
    setup().admitsAsPaired = (choice & 0x04) != 0;

    QSslSocket stranger;
    stranger.setSslConfiguration(configuration);
    QObject::connect(&stranger, &QSslSocket::sslErrors, &stranger, [&stranger] { stranger.ignoreSslErrors(); });
    stranger.connectToHostEncrypted("127.0.0.1", port);
    if (stranger.waitForEncrypted(5000)) {
        ++counts.handshakes;
        // The listener reads nothing before it has admitted the peer, and a peer that is gone by then is let go.
        const int arrivals = counts.arrivals;
        handleEventsUntil([&] {
            return counts.arrivals > arrivals || stranger.state() != QAbstractSocket::ConnectedState
                || setup().listener.linkCount() == 0;
        });
        stranger.write(stream);
        finishSending(stranger);
    }
    handleEventsUntil([&] { return setup().listener.linkCount() == 0; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& each = setup();
    ++counts.runs;
    const QByteArray input = fuzzBytes(data, size);
    if (input.size() >= 2 && quint8(input[0]) == 0xff)
        handshakeAndSend(each.listener.port(), quint8(input[1]), input.mid(2));
    else
        sendRaw(each.listener.port(), input);
    return 0;
}
