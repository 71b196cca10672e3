/*
 * Gathers the bytes of a connection until they form a whole request, records it and writes what
 * respond returns for it. serve() runs on each readyRead and only peeks at first, so an incomplete
 * request stays in the socket until more arrives. A connection carries one answer and is then
 * closed.
 */
#include "tests/support/LocalHttpServer.h"

#include <QTcpSocket>

#include <algorithm>

namespace test {
namespace {

/// Nothing until the whole request has arrived.
std::optional<LocalHttpServer::Request> parse(const QByteArray& received)
{
    const auto headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    auto lines = received.left(headEnd).split('\n');
    const auto requestLine = lines.takeFirst().split(' ');
    LocalHttpServer::Request request{
        requestLine[0], QUrl::fromEncoded(requestLine.value(1)), {}, received.mid(headEnd + 4)};
    for (const auto& line : lines) {
        const auto colon = line.indexOf(':');
        // Splitting at line feeds leaves a carriage return on the line, which trimming removes
        // along with the space after the colon.
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // With "Content-Length: 5" and three bytes of body so far, the request is not whole yet.
    // Without that header the length reads as 0.
    if (request.body.size() < request.headers.value("content-length").toInt())
        return std::nullopt;
    return request;
}

} // namespace

LocalHttpServer::LocalHttpServer()
{
    // No port is named, so the system picks a free one and url() has to ask for it.
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (auto* socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
    });
}

QUrl LocalHttpServer::url(const QString& path) const
{
    return QUrl("http://127.0.0.1:" + QString::number(m_server.serverPort()) + path);
}

int LocalHttpServer::openConnectionCount() const
{
    // Closed sockets can remain children of the server, so the state decides what counts.
    return int(
        std::ranges::count(m_server.findChildren<QTcpSocket*>(), QTcpSocket::ConnectedState, &QTcpSocket::state));
}

void LocalHttpServer::serve(QTcpSocket& socket)
{
    const auto request = parse(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    socket.readAll();
    // Recorded before the answer is chosen, so that a request left hanging shows up too.
    requests.append(*request);
    const auto response = respond(*request);
    if (!response)
        return;

    socket.write("HTTP/1.1 " + QByteArray::number(response->status) + " Status\r\nConnection: close\r\nContent-Length: "
                 + QByteArray::number(response->body.size()) + "\r\n");
    for (const auto& [name, value] : response->headers.asKeyValueRange())
        socket.write(name + ": " + value + "\r\n");
    socket.write("\r\n" + response->body);
    // Closes only once the pending bytes have been written.
    socket.disconnectFromHost();
}

} // namespace test
