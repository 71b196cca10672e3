// The server's end of TLS for the nearby link, fed and drained by the caller, so that the link decides what a peer
// may cost before its bytes reach the TLS library, and asks that library for nothing it does not need.
#pragma once

#include "Platform/secrets/SecretBytes.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace platform {

/// One peer's session. Not thread-safe: one thread feeds it.
class TlsServerSession {
public:
    enum class Progress {
        handshaking,
        /// The peer proved that it holds the key of the certificate it presented.
        established,
        /// The peer said goodbye.
        closed,
        failed,
    };

    virtual ~TlsServerSession() = default;

    /// Takes what arrived from the network and appends what it decrypts to `plaintext`.
    virtual Progress receive(QByteArrayView bytes, QByteArray& plaintext) = 0;
    /// Encrypts a message. False once the session can carry nothing more.
    virtual bool send(QByteArrayView plaintext) = 0;
    /// Says goodbye, as TLS does.
    virtual void close() = 0;
    /// What must go out on the network now; empty when nothing must.
    virtual QByteArray takeOutput() = 0;
    /// The certificate that the peer presented for itself, as DER. Empty before the session is established.
    virtual QByteArray peerCertificate() const = 0;
    /// Why the session failed, for the log.
    virtual QString failure() const = 0;
};

/// Makes sessions that present one identity, require TLS 1.2 or later and a certificate from the peer, and vouch
/// for no certificate: a peer is the key it proves to hold, so only that proof is checked.
class TlsServer {
public:
    virtual ~TlsServer() = default;

    /// The key and the certificate in PEM, as TlsIdentity::toSecret() writes them. A peer whose certificates take
    /// more than `maxPeerCertificateBytes` is refused as soon as it says how long they are, before they are read.
    /// False when the identity is unusable.
    virtual bool configure(const SecretBytes& identity, int maxPeerCertificateBytes) = 0;
    virtual std::unique_ptr<TlsServerSession> makeSession() = 0;
};

} // namespace platform
