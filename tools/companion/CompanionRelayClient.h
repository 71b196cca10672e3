// A companion's end of the cloud relay: it reads the computer's status record and leaves commands in its mailbox.
#pragma once

#include "Dovan/protocol/CompanionCommand.h"
#include "Dovan/protocol/CompanionStatusSnapshot.h"
#include "Platform/cloud/WebDavRecordStore.h"

namespace companion {

class RelayClient {
public:
    /// The account is the one that the computer signed in to, with the same key.
    RelayClient(platform::CloudAccount account, QString deviceID);

    struct Status {
        bool isAvailable = false;
        qint64 revision = 0;
        QDateTime lastSeen;
        /// The envelope as stored, if the record holds one.
        QByteArray envelope;
        std::optional<dovan::CompanionStatusSnapshotPayload> snapshot;
    };

    /// Nothing when there is no status record, or it does not open with this key.
    std::optional<Status> status(QString& error);

    struct Stamp {
        /// Seconds before now at which the command says it was made.
        qint64 age = 0;
        /// The computer that the command names; this client's own by default.
        QString target;
    };

    /// Leaves the command and waits for its result, up to `patience`. Nothing when none came.
    std::optional<QByteArray> send(const dovan::CompanionCommandRequestPayload& request, const Stamp& stamp,
                                   std::chrono::milliseconds patience, QString& error);

    QString deviceID() const { return m_deviceID; }

private:
    QString m_deviceID;
    platform::HttpClient m_http;
    platform::WebDavRecordStore m_store;
};

} // namespace companion
