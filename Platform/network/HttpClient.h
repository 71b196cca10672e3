// HTTP requests with a time limit, a size limit and real cancellation, on the event loop.
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QMap>
#include <QUrl>

#include <chrono>
#include <memory>
#include <stop_token>

class QNetworkAccessManager;

namespace platform {

/// Whether the address is http or https with a host: the only kind to load or open when it came from outside.
bool isWebUrl(const QUrl& url);

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// For the whole exchange.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    qint64 maximumResponseSize = 4 * 1024 * 1024;
    /// When off, a redirect is answered like any other status.
    bool followsRedirects = true;
};

struct HttpResponse {
    enum class Failure { none, invalidUrl, network, timedOut, tooLarge, cancelled };

    /// `none` whenever the server answered, with whatever status.
    Failure failure = Failure::none;
    QString failureText;
    int status = 0;
    /// By lower-case name.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;

    bool isSuccess() const { return failure == Failure::none && status >= 200 && status < 300; }
};

class HttpClient {
public:
    HttpClient();
    /// Requests under way end as cancelled.
    virtual ~HttpClient();

    /// Certificates are verified. A request with an Authorization header follows redirects within its origin only.
    /// With GCC 12, pass a named request: a braced temporary in a co_await expression is destroyed twice.
    virtual QCoro::Task<HttpResponse> send(HttpRequest request, std::stop_token cancellation = {});

private:
    /// Made by the first request, since it starts a thread and loads TLS.
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace platform
