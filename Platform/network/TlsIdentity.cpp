/*
 * Turns an identity into PEM and back, and a certificate into the digest of its key. generate()
 * sends the module's PEM through fromSecret(), so an empty answer from the maker also ends in
 * nullopt.
 */
#include "Platform/network/TlsIdentity.h"

#include "Platform/loading/Module.h"

#include <QCryptographicHash>

namespace platform {

QByteArray TlsIdentity::keyDigest(const QSslCertificate& certificate)
{
    const QByteArray publicKey = certificate.publicKey().toDer();
    // Without this check, all certificates with an unreadable key would share one digest, that of
    // empty input.
    return publicKey.isEmpty() ? QByteArray() : QCryptographicHash::hash(publicKey, QCryptographicHash::Sha256);
}

SecretBytes TlsIdentity::toSecret() const
{
    // Key first: OpenSslServer::configure() reads both from one BIO, and its search for the key
    // would read past a certificate ahead of it.
    return SecretBytes(privateKey.toPem() + certificate.toPem());
}

std::optional<TlsIdentity> TlsIdentity::fromSecret(const SecretBytes& secret)
{
    const QByteArray pem = secret.toByteArray();
    TlsIdentity identity{QSslCertificate(pem, QSsl::Pem), QSslKey(pem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey)};
    if (identity.certificate.isNull() || identity.privateKey.isNull())
        return std::nullopt;
    return identity;
}

std::optional<TlsIdentity> TlsIdentity::generate(const QString& commonName)
{
    const auto maker = loadModule<TlsIdentityMaker>("tls-identity");
    if (!maker)
        return std::nullopt;
    return fromSecret(maker->makeSelfSigned(commonName.toUtf8()));
}

} // namespace platform
