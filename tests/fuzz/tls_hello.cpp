// The first flight of bytes that a stranger sends to the nearby link, taken by the real listener over loopback, as
// a TLS server socket that is set up as every companion's is. Nothing it sends may bring the program down.
#include "Platform/network/NearbyListener.h"
#include "tests/fuzz/FuzzInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>

namespace {

void handleEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

platform::NearbyListener& listener()
{
    static int argc = 1;
    static char name[] = "tls_hello";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static platform::NearbyListener listener(*platform::TlsIdentity::generate("Computer"), platform::Clock::system());
    static const bool isListening = listener.listen();
    if (!isListening)
        __builtin_trap();
    return listener;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& server = listener();
    QTcpSocket stranger;
    stranger.connectToHost(QHostAddress::LocalHost, server.port());
    for (const QDeadlineTimer deadline(5000); stranger.state() != QAbstractSocket::ConnectedState;) {
        if (deadline.hasExpired())
            __builtin_trap();
        handleEvents();
    }
    stranger.write(fuzzBytes(data, size));
    stranger.flush();
    // Until the listener closes it, or has had a while to take it all in: a flight that is not whole yet waits.
    for (const QDeadlineTimer deadline(50); !deadline.hasExpired();) {
        handleEvents();
        if (stranger.state() == QAbstractSocket::UnconnectedState)
            break;
    }
    stranger.abort();
    for (int turn = 0; turn < 3; ++turn)
        handleEvents();
    return 0;
}
