/*
 * Keeps each record as one sealed file and makes saves conditional, so that the server refuses one
 * over a version its caller has not seen. A fetch hands out a change tag made of the file's strong
 * ETag and a digest of its sealed bytes; a save turns that into If-Match, or sends If-None-Match
 * when there is no change tag. Requests go out through one method that ties them to the store's
 * life and its stop source. The folder is made when a save finds it missing, not beforehand.
 */
#include "Platform/cloud/WebDavRecordStore.h"

#include "Platform/cloud/WebDavErrors.h"
#include "Platform/events/Abandoned.h"

#include <QCryptographicHash>

using namespace std::chrono_literals;

namespace platform {
namespace {

constexpr auto requestTimeout = 15s;
constexpr qint64 largestRecordSize = 256 * 1024;
/// Apache's tags are weak until the file is a second old.
constexpr auto weakETagPause = 350ms;
// Ten pauses of 350 ms make 3.5 seconds of waiting at most, plus the downloads between them.
constexpr int weakETagAttempts = 10;

// Empty for a missing tag as well as for a weak one. If-Match compares strongly, so a weak tag
// would never match.
QByteArray strongETagOf(const HttpResponse& response)
{
    const QByteArray tag = response.headers.value("etag");
    return tag.startsWith("W/") ? QByteArray() : tag;
}

QByteArray digestOf(const QByteArray& body)
{
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256);
}

bool lacksFolder(const HttpResponse& response)
{
    return response.status == httpStatus::conflict || response.status == httpStatus::notFound;
}

// The result ends in a slash because request() appends the record name directly. A server path of
// /dav and a container "a b" give /dav/a%20b/.
QByteArray folderAddress(const QUrl& server, const QString& container)
{
    const QByteArray parent = server.toEncoded();
    return parent + (parent.endsWith('/') ? "" : "/") + QUrl::toPercentEncoding(container) + '/';
}

} // namespace

// m_account is declared before m_folder and m_seal, so they can read the member; the parameter has
// been moved from by then.
WebDavRecordStore::WebDavRecordStore(CloudAccount account, const QString& container, HttpClient& http, Clock& clock)
    : m_account(std::move(account))
    , m_folder(folderAddress(m_account.server, container))
    , m_seal(m_account.sealingKey(), container)
    , m_http(http)
    , m_clock(clock)
{
}

WebDavRecordStore::~WebDavRecordStore()
{
    m_requests.request_stop();
}

QCoro::Task<> WebDavRecordStore::ensureFolder()
{
    auto response = co_await send(request("MKCOL"));
    if (response.status == httpStatus::methodNotAllowed) {
        // That says the folder exists, but a server that speaks no WebDAV says it too.
        auto listing = request("PROPFIND");
        listing.headers["Depth"] = "0";
        response = co_await send(listing);
    }
    // A 404 or 409 to MKCOL means that the parent folder is missing. A 405 that still stands here
    // was the answer to PROPFIND as well.
    if (lacksFolder(response) || response.status == httpStatus::methodNotAllowed)
        throw CloudError{CloudError::Code::badContainer, QObject::tr("The address is not that of a WebDAV folder.")};
    throwUnlessSuccess(response);
}

QCoro::Task<CloudRecord> WebDavRecordStore::fetch(QString recordName)
{
    const auto response = co_await download(recordName);
    throwUnlessSuccess(response);
    CloudRecord record = m_seal.open(recordName, response.body);
    // The tag is set even when the record did not open, so that a save can replace the unreadable
    // file.
    record.changeTag = {strongETagOf(response), digestOf(response.body)};
    co_return record;
}

QCoro::Task<CloudRecord> WebDavRecordStore::save(CloudRecord record)
{
    auto put = request("PUT", record.name);
    put.headers["Content-Type"] = "application/octet-stream";
    // Sealed once, since another sealing would give other bytes. A second attempt sends this same
    // body, and its digest goes into the new change tag.
    put.body = m_seal.seal(record);
    if (record.changeTag) {
        QByteArray tag = record.changeTag->strongETag;
        if (tag.isEmpty())
            tag = co_await awaitStrongETag(record.name, record.changeTag->bodyDigest);
        put.headers["If-Match"] = tag;
    } else {
        // The star makes the server refuse if a file of this name exists. The 412 then reaches the
        // caller as serverRecordChanged.
        put.headers["If-None-Match"] = "*";
    }

    auto response = co_await send(put);
    if (lacksFolder(response)) {
        co_await ensureFolder();
        response = co_await send(put);
    }
    throwUnlessSuccess(response);
    record.changeTag = {strongETagOf(response), digestOf(put.body)};
    co_return record;
}

/// A file too large to be a record comes without its body, so that it can at least be replaced.
QCoro::Task<HttpResponse> WebDavRecordStore::download(QString recordName)
{
    auto response = co_await send(request("GET", recordName));
    if (response.failure == HttpResponse::Failure::tooLarge)
        response = co_await send(request("HEAD", recordName));
    co_return response;
}

/// The tag of the very bytes that were read or written before. No two sealings are alike, so the digest tells.
QCoro::Task<QByteArray> WebDavRecordStore::awaitStrongETag(QString recordName, QByteArray bodyDigest)
{
    for (int attempt = 0; attempt < weakETagAttempts; ++attempt) {
        co_await m_clock.sleep(weakETagPause, this);
        const auto response = co_await download(recordName);
        // A 404 is let through to the next check, where a deleted file counts as a changed one.
        if (response.status != httpStatus::notFound)
            throwUnlessSuccess(response);
        if (response.status == httpStatus::notFound || digestOf(response.body) != bodyDigest)
            throw cloudErrorFor({.status = httpStatus::preconditionFailed}, m_clock.now());
        if (const auto tag = strongETagOf(response); !tag.isEmpty())
            co_return tag;
    }
    throw CloudError{CloudError::Code::other, QObject::tr("The server gives no ETag that allows a safe save.")};
}

HttpRequest WebDavRecordStore::request(const QByteArray& method, const QString& recordName) const
{
    // Encoding turns a slash in a record name into %2F, which keeps the file directly in the
    // folder. Without a name the address is the folder's own, as ensureFolder() needs.
    return {.url = QUrl::fromEncoded(m_folder + QUrl::toPercentEncoding(recordName)),
            .method = method,
            .headers = {{"Authorization", "Basic " + (m_account.user + ':' + m_account.password).toUtf8().toBase64()},
                        // A compressed answer carries another tag than the file's own.
                        {"Accept-Encoding", "identity"},
                        {"Cache-Control", "no-cache"}},
            .timeout = requestTimeout,
            .maximumResponseSize = largestRecordSize,
            // A redirected save may be repeated as a GET, whose success would pass for the save's.
            .followsRedirects = false};
}

QCoro::Task<HttpResponse> WebDavRecordStore::send(const HttpRequest& request)
{
    return whileAlive(this, m_http.send(request, m_requests.get_token()));
}

void WebDavRecordStore::throwUnlessSuccess(const HttpResponse& response) const
{
    if (!response.isSuccess())
        throw cloudErrorFor(response, m_clock.now());
}

} // namespace platform
