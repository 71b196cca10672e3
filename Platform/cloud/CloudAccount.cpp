/*
 * Stores the account as compact JSON in a single keychain item and checks it on the way back.
 * decode accepts an item only if its key and its server pass the same checks that CloudAccount
 * offers to callers. From the one random key, derive makes both the record name and the sealing
 * key, each under its own label.
 */
#include "Platform/cloud/CloudAccount.h"

#include "Platform/network/HttpClient.h"
#include "Platform/resources/BuildInfo.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <array>

namespace platform {
namespace {

constexpr qsizetype keySize = 32;

SecretName keychainItem()
{
    return {BuildInfo::shared().bundleIdentifier() + ".cloud.v1", "account"};
}

// HMAC-SHA256 with the purpose as the message, so each purpose gives its own 32 bytes. Changing a
// label would change the result for every existing key.
QByteArray derive(const QByteArray& key, const QByteArray& purpose)
{
    return QMessageAuthenticationCode::hash(purpose, key, QCryptographicHash::Sha256);
}

std::optional<CloudAccount> decode(const SecretBytes& bytes)
{
    const auto json = QJsonDocument::fromJson(bytes.toByteArray());
    const QUrl server(json["server"].toString());
    const auto key = CloudAccount::keyFromText(json["key"].toString());
    if (!key || !CloudAccount::isAcceptableServer(server))
        return std::nullopt;
    return CloudAccount{server, json["user"].toString(), json["password"].toString(), *key};
}

} // namespace

QByteArray CloudAccount::makeKey()
{
    // Eight words of four bytes make the 32 bytes. Whole words are filled, so keySize must stay a
    // multiple of four.
    std::array<quint32, keySize / sizeof(quint32)> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return {reinterpret_cast<const char*>(words.data()), keySize};
}

std::optional<QByteArray> CloudAccount::keyFromText(const QString& text)
{
    // Without the abort option, stray characters would be skipped and a mistyped key could pass.
    // 32 bytes are 44 characters of padded Base64.
    const auto key = QByteArray::fromBase64Encoding(text.trimmed().toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    return key && key.decoded.size() == keySize ? std::optional(key.decoded) : std::nullopt;
}

bool CloudAccount::isAcceptableServer(const QUrl& server)
{
    // The host is parsed as an IP address, not looked up, so no name but localhost counts as
    // loopback.
    const bool isLoopback = server.host() == "localhost" || QHostAddress(server.host()).isLoopback();
    return isWebUrl(server) && (server.scheme() == "https" || isLoopback) && server.userInfo().isEmpty()
        && !server.hasQuery() && !server.hasFragment();
}

QString CloudAccount::recordName() const
{
    return derive(key, "dovan.cloud.account.v1").toHex();
}

QByteArray CloudAccount::sealingKey() const
{
    return derive(key, "dovan.cloud.seal.v1");
}

QCoro::Task<CloudAccountLookup> loadCloudAccount(SecretStore& keychain)
{
    auto reading = keychain.read(keychainItem());
    const auto item = co_await reading;
    // An item that decode refuses counts like a missing one: isKnown is true and there is no
    // account.
    co_return CloudAccountLookup{item.status != SecretLookup::Status::unavailable, decode(item.value)};
}

QCoro::Task<bool> saveCloudAccount(SecretStore& keychain, const CloudAccount& account)
{
    const QJsonObject json{{"server", account.server.toString(QUrl::FullyEncoded)},
                           {"user", account.user},
                           {"password", account.password},
                           {"key", account.keyText()}};
    return keychain.write(keychainItem(), QObject::tr("Dovan cloud account"),
                          SecretBytes(QJsonDocument(json).toJson(QJsonDocument::Compact)));
}

QCoro::Task<bool> removeCloudAccount(SecretStore& keychain)
{
    return keychain.remove(keychainItem());
}

} // namespace platform
