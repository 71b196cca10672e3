// A real HTTP server on the loopback interface that answers as the test says.
#pragma once

#include <QMap>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <optional>

namespace test {

class LocalHttpServer {
public:
    struct Request {
        QByteArray method;
        QUrl url;
        /// By lower-case name.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    struct Response {
        int status = 200;
        QByteArray body;
        QMap<QByteArray, QByteArray> headers;
    };

    LocalHttpServer();

    QUrl url(const QString& path = "/") const;
    int openConnectionCount() const;

    /// Answering nothing leaves the request hanging.
    std::function<std::optional<Response>(const Request&)> respond = [](const Request&) { return Response{}; };
    QList<Request> requests;

private:
    void serve(QTcpSocket& socket);

    QTcpServer m_server;
};

} // namespace test
