/*
 * Turns an HttpRequest into an HttpResponse, with failures reported inside the response. send()
 * turns away unusable addresses and stopped tokens before any network work, then starts a reply
 * and awaits one Completion. The reply's end, its destruction, the timer, the size check and the
 * stop token all lead to that Completion.
 */
#include "Platform/network/HttpClient.h"

#include "Platform/events/Completion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace platform {
namespace {

using Failure = HttpResponse::Failure;

// The text passed in counts only for a failure without fixed wording, such as network.
HttpResponse failed(Failure failure, const QString& text = {})
{
    switch (failure) {
    case Failure::invalidUrl: return {failure, QObject::tr("The address is not a web address.")};
    case Failure::timedOut: return {failure, QObject::tr("The request timed out.")};
    case Failure::tooLarge: return {failure, QObject::tr("The answer is too large.")};
    case Failure::cancelled: return {failure, QObject::tr("The request was cancelled.")};
    default: return {failure, text};
    }
}

QNetworkRequest networkRequest(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        result.setRawHeader(name, value);
    // Decided after the headers are copied, since it depends on them: a request with credentials
    // must not carry them to another origin.
    const auto redirects = result.hasRawHeader("Authorization") ? QNetworkRequest::SameOriginRedirectPolicy
                                                                : QNetworkRequest::NoLessSafeRedirectPolicy;
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        request.followsRedirects ? redirects : QNetworkRequest::ManualRedirectPolicy);
    // Cookies in an answer are not stored, so they do not turn up in later requests of the same
    // manager.
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return result;
}

HttpResponse responseOf(QNetworkReply& reply)
{
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return failed(Failure::cancelled);

    // Qt numbers its connection and proxy errors below those that only restate an HTTP status.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 also sets an error, but one above the bound, so it is returned as an answer. A
    // connection lost halfway through a 200 has a status and a low-numbered error, and counts as a
    // network failure.
    if (status == 0 || (reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied))
        return failed(Failure::network, reply.errorString());

    HttpResponse response{.status = status, .body = reply.readAll()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.insert(name.toLower(), value);
    return response;
}

QNetworkReply* sent(QNetworkAccessManager& manager, const QNetworkRequest& prepared, const HttpRequest& request)
{
    if (request.method == "GET")
        return manager.get(prepared);
    // A custom HEAD would wait for the body that its Content-Length announces, until the server hangs up.
    if (request.method == "HEAD")
        return manager.head(prepared);
    return manager.sendCustomRequest(prepared, request.method, request.body);
}

} // namespace

bool isWebUrl(const QUrl& url)
{
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request, std::stop_token cancellation)
{
    if (!isWebUrl(request.url))
        co_return failed(Failure::invalidUrl);
    if (cancellation.stop_requested())
        co_return failed(Failure::cancelled);
    if (!m_manager)
        m_manager = std::make_unique<QNetworkAccessManager>();

    QNetworkReply* reply = sent(*m_manager, networkRequest(request), request);

    // Qt reports every abort as a cancellation, so the true reason is given first.
    Completion<HttpResponse> completion;
    // The pointer is guarded because the stop token may fire after the reply has finished and been
    // deleted.
    const auto abort = [completion, reply = QPointer(reply)](Failure reason) {
        completion.finish(failed(reason));
        if (reply)
            reply->abort();
    };
    // The reply is the timer's context, so the timer dies with it.
    QTimer::singleShot(request.timeout, reply, [abort] { abort(Failure::timedOut); });
    // Nothing reads the body before the end, so the waiting bytes are the whole answer so far. An
    // answer of exactly the limit passes; one byte more aborts.
    QObject::connect(reply, &QNetworkReply::readyRead, [abort, reply, limit = request.maximumResponseSize] {
        if (reply->bytesAvailable() > limit)
            abort(Failure::tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::finished, [completion, reply] {
        completion.finish(responseOf(*reply));
        reply->deleteLater();
    });
    // Destroying the client deletes the manager and its replies; this keeps the awaiting coroutine
    // from hanging.
    QObject::connect(reply, &QObject::destroyed, [completion] { completion.finish(failed(Failure::cancelled)); });
    // Runs at once if the stop came in the meantime, otherwise on the thread that requests it,
    // which must therefore be the reply's own.
    const std::stop_callback onCancel(cancellation, [abort] { abort(Failure::cancelled); });
    co_return co_await completion;
}

} // namespace platform
