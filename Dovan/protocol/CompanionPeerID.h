// Who is at the other end of a nearby connection.
#pragma once

#include <QByteArray>
#include <QString>

namespace dovan {

struct CompanionPeerID {
    /// The SHA-256 of the public key that the peer proved to hold. This alone is its identity.
    QByteArray keyDigest;
    /// Whatever the peer calls itself, made safe to show and log. Anyone can take any name.
    QString displayName;

    bool operator==(const CompanionPeerID& other) const { return keyDigest == other.keyDigest; }
};

} // namespace dovan
