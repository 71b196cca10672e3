// The cloud database of the WebDAV account that the keychain holds, following it as the user signs in and out.
#pragma once

#include "Platform/cloud/CloudDatabase.h"
#include "Platform/cloud/WebDavRecordStore.h"

namespace platform {

/// The keychain is left alone until the first question about the account, and the network until there is one.
class WebDavDatabase final : public CloudDatabase {
public:
    WebDavDatabase(QString container, SecretStore& keychain, HttpClient& http, Clock& clock);

    bool isSupported() const override { return RecordSeal::isAvailable(); }
    QCoro::Task<CloudAccountStatus> accountStatus() override;
    QCoro::Task<QString> currentUserRecordName() override;
    QCoro::Task<CloudRecord> fetch(QString recordName) override;
    QCoro::Task<CloudRecord> save(CloudRecord record) override;

private:
    QCoro::Task<> readAccount();
    WebDavRecordStore& store();

    QString m_container;
    SecretStore& m_keychain;
    HttpClient& m_http;
    Clock& m_clock;
    /// Absent before the first reading.
    std::optional<CloudAccountLookup> m_lookup;
    std::optional<WebDavRecordStore> m_store;
};

} // namespace platform
