/*
 * Translates a failed HTTP exchange into a CloudError. A transport failure becomes networkFailure
 * at once, with the client's text and no pause. Otherwise the status picks the code and
 * description, and Retry-After is read whatever the status.
 */
#include "Platform/cloud/WebDavErrors.h"

#include <algorithm>

namespace platform {
namespace {

using Code = CloudError::Code;

/// Keeps a nonsensical value within what a timer can wait.
constexpr qint64 longestRetryAfterSeconds = 24 * 60 * 60;

// The header is either a count of seconds or a date. "120" gives 120 seconds, and "999999" is cut
// to 86400. A missing or unreadable header makes an invalid date, for which secsTo gives 0, and a
// date already past gives a negative number that is clamped to 0, so both mean no pause.
Duration retryAfter(const QByteArray& header, const QDateTime& now)
{
    bool isNumber = false;
    qint64 seconds = header.toLongLong(&isNumber);
    // Qt's RFC 2822 parser wants a numeric offset, hence the swap of GMT for +0000.
    if (!isNumber)
        seconds = now.secsTo(QDateTime::fromString(QString(header).replace("GMT", "+0000"), Qt::RFC2822Date));
    return std::chrono::seconds(std::clamp<qint64>(seconds, 0, longestRetryAfterSeconds));
}

CloudError errorForStatus(int status)
{
    const QString answered = QObject::tr("The server answered with status %1.").arg(status);
    switch (status) {
    case 301:
    case 302:
    case 303:
    case 307:
    case 308: return {Code::other, QObject::tr("The server redirects elsewhere. Sign in with its final address.")};
    case 400:
    case 405:
    case 415:
    case 501: return {Code::serverRejectedRequest, answered};
    case 401: return {Code::notAuthenticated, QObject::tr("The server did not accept the user name and password.")};
    case 403: return {Code::permissionFailure, QObject::tr("The server does not let this user in there.")};
    case 404: return {Code::unknownItem, QObject::tr("The server has no such record.")};
    case 412: return {Code::serverRecordChanged, QObject::tr("The record was changed on the server meanwhile.")};
    case 429: return {Code::requestRateLimited, answered};
    case 423:
    case 502:
    case 503:
    case 504: return {Code::serviceUnavailable, answered};
    case 507: return {Code::quotaExceeded, QObject::tr("The account's storage is full.")};
    default: return {Code::other, answered};
    }
}

} // namespace

CloudError cloudErrorFor(const HttpResponse& response, const QDateTime& now)
{
    if (response.failure != HttpResponse::Failure::none)
        return {Code::networkFailure, response.failureText};
    CloudError error = errorForStatus(response.status);
    error.retryAfter = retryAfter(response.headers.value("retry-after"), now);
    return error;
}

} // namespace platform
