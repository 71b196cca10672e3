// Sealed records in one WebDAV account: a file for each, in a folder named after the container.
#pragma once

#include "Platform/cloud/CloudAccount.h"
#include "Platform/cloud/CloudError.h"
#include "Platform/cloud/RecordSeal.h"
#include "Platform/network/HttpClient.h"

namespace platform {

/// fetch() and save() keep the promises of CloudDatabase. Whatever is under way when the store goes is abandoned.
class WebDavRecordStore : public QObject {
public:
    WebDavRecordStore(CloudAccount account, const QString& container, HttpClient& http, Clock& clock);
    ~WebDavRecordStore() override;

    /// Makes the container's folder unless it exists, and so shows whether the account works.
    QCoro::Task<> ensureFolder();
    QCoro::Task<CloudRecord> fetch(QString recordName);
    QCoro::Task<CloudRecord> save(CloudRecord record);

private:
    QCoro::Task<HttpResponse> download(QString recordName);
    QCoro::Task<QByteArray> awaitStrongETag(QString recordName, QByteArray bodyDigest);
    HttpRequest request(const QByteArray& method, const QString& recordName = {}) const;
    QCoro::Task<HttpResponse> send(const HttpRequest& request);
    void throwUnlessSuccess(const HttpResponse& response) const;

    CloudAccount m_account;
    QByteArray m_folder;
    RecordSeal m_seal;
    HttpClient& m_http;
    Clock& m_clock;
    std::stop_source m_requests;
};

} // namespace platform
