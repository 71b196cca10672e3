// A WebDAV account of the user's, and the key that seals what Dovan keeps there.
#pragma once

#include "Platform/secrets/SecretStore.h"

#include <QUrl>

#include <optional>

namespace platform {

struct CloudAccount {
    /// The folder in which containers are made.
    QUrl server;
    QString user;
    QString password;
    /// Random, shared by the user's devices, and never sent to the server.
    QByteArray key;

    static QByteArray makeKey();
    /// Keys are shown and entered as Base64. Nothing for any other text.
    static std::optional<QByteArray> keyFromText(const QString& text);
    /// HTTPS, or plain HTTP to this machine; without credentials, a query or a fragment.
    static bool isAcceptableServer(const QUrl& server);

    QString keyText() const { return key.toBase64(); }
    /// The account's identity. It follows from the key alone, and does not give it away.
    QString recordName() const;
    QByteArray sealingKey() const;

    bool operator==(const CloudAccount&) const = default;
};

struct CloudAccountLookup {
    /// False when the keychain is locked or absent, so that there may be an account after all.
    bool isKnown = false;
    std::optional<CloudAccount> account;

    bool operator==(const CloudAccountLookup&) const = default;
};

// The account is one item of the keychain, so that it changes all at once.
QCoro::Task<CloudAccountLookup> loadCloudAccount(SecretStore& keychain);
QCoro::Task<bool> saveCloudAccount(SecretStore& keychain, const CloudAccount& account);
QCoro::Task<bool> removeCloudAccount(SecretStore& keychain);

} // namespace platform
