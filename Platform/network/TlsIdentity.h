// Who one end of a TLS link is: a self-signed certificate and the private key that goes with it.
#pragma once

#include "Platform/secrets/SecretBytes.h"

#include <QSslCertificate>
#include <QSslKey>

#include <optional>

namespace platform {

struct TlsIdentity {
    QSslCertificate certificate;
    QSslKey privateKey;

    /// The SHA-256 of the certificate's public key, as DER SubjectPublicKeyInfo. This is what peers pin and trust:
    /// the certificate's other contents are only what its owner says about itself.
    static QByteArray keyDigest(const QSslCertificate& certificate);
    QByteArray keyDigest() const { return keyDigest(certificate); }

    /// The key and then the certificate, in PEM. For the keychain, nowhere else.
    SecretBytes toSecret() const;
    /// Nothing unless both parts are there and belong together.
    static std::optional<TlsIdentity> fromSecret(const SecretBytes& secret);

    /// A new P-256 key, with a certificate that names `commonName`. Nothing when OpenSSL cannot be loaded.
    static std::optional<TlsIdentity> generate(const QString& commonName);
};

/// What the OpenSSL module provides. For Platform/ only.
class TlsIdentityMaker {
public:
    virtual ~TlsIdentityMaker() = default;

    /// The PEM of a new private key and of its self-signed certificate, or nothing.
    virtual SecretBytes makeSelfSigned(const QByteArray& commonName) const = 0;
};

} // namespace platform
