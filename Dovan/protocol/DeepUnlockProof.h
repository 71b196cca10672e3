// What a companion sends to unlock the screen: a code bound to one computer, one challenge and one request.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

namespace dovan {

struct DeepUnlockProof {
    QString deviceID;
    QUuid challenge;
    /// The key ID of the companion's trust token, or a fixed label for a proof sent through the cloud relay.
    QString keyID;
    QByteArray authenticationCode;

    /// Base64 of the token's SHA-256.
    static QString keyIDForTrustToken(const QString& token);
    /// The bytes that a proof's code covers.
    static QByteArray message(const QString& deviceID, const QUuid& challenge, const QUuid& requestID,
                              const QString& keyID);

    /// An HMAC-SHA256 under the trust token.
    static DeepUnlockProof nearby(const QString& deviceID, const QUuid& challenge, const QUuid& requestID,
                                  const QString& token);
    /// A plain SHA-256: what vouches for it is the sealed record in which it arrives.
    static DeepUnlockProof iCloud(const QString& deviceID, const QUuid& challenge, const QUuid& requestID);

    bool isValidNearbyProof(const QString& token, const QUuid& requestID) const;
    bool isValidICloudProof(const QUuid& requestID) const;

    bool operator==(const DeepUnlockProof&) const = default;
};

/// Compares secrets in a time that does not depend on where they differ.
bool equalInConstantTime(QByteArrayView first, QByteArrayView second);

} // namespace dovan
