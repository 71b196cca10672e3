// A companion's end of the nearby link: what a phone app does, for trying Dovan out by hand and in tests.
#pragma once

#include "Dovan/protocol/CompanionCommand.h"
#include "Dovan/protocol/CompanionEnvelope.h"
#include "Dovan/protocol/CompanionLinkPayloads.h"
#include "Dovan/protocol/CompanionStatusSnapshot.h"
#include "Platform/network/TlsIdentity.h"
#include "Platform/text/RawValue.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace companion {

/// Where a companion keeps what it knows: its own key, the computer's pinned key and the trust token.
class ClientState {
public:
    /// Makes the folder, and a key for this companion, when there is none yet.
    static std::optional<ClientState> open(const QString& folder, const QString& name);

    const platform::TlsIdentity& identity() const { return m_identity; }
    /// Empty before the first pairing.
    QByteArray pinnedKeyDigest() const { return m_pinnedKeyDigest; }
    QString trustToken() const { return m_trustToken; }
    /// A token that pairs again uses the one before.
    QString tokenForPairing();
    void remember(const QByteArray& keyDigest, const QString& token);

private:
    void save() const;

    QString m_folder;
    platform::TlsIdentity m_identity;
    QByteArray m_pinnedKeyDigest;
    QString m_trustToken;
};

struct Service {
    QString name;
    QString host;
    quint16 port = 0;
    QString deviceID;
};

/// Everything that Avahi finds on the network now.
QList<Service> discover();

class Link {
public:
    /// Connects and completes the handshake. The computer must hold the pinned key, if there is one.
    static std::unique_ptr<Link> open(const QString& host, quint16 port, const platform::TlsIdentity& identity,
                                      const QByteArray& pinnedKeyDigest, QString& error);

    QByteArray peerKeyDigest() const;
    bool send(const QByteArray& message);
    /// The next message, or nothing once the time is up or the link closed.
    std::optional<dovan::CompanionRawEnvelope> receive(std::chrono::milliseconds patience);
    /// The next message of that type; others are skipped.
    std::optional<dovan::CompanionRawEnvelope> receive(dovan::CompanionMessageType type,
                                                       std::chrono::milliseconds patience);

    template<typename Payload>
    bool send(const Payload& payload)
    {
        const auto data = dovan::encodeCompanionMessage(payload, QDateTime::currentDateTimeUtc());
        return data && send(*data);
    }

    QSslSocket& socket() { return m_socket; }

private:
    std::optional<QByteArray> receiveBytes(std::chrono::milliseconds patience);

    QSslSocket m_socket;
    QByteArray m_buffer;
};

} // namespace companion
