// The one part of the companion bridge that talks to the cloud store: this computer's status record and mailbox.
#pragma once

#include "Dovan/companion/relay/CompanionCloudMailbox.h"
#include "Dovan/companion/relay/CompanionTakenCommands.h"
#include "Platform/cloud/CloudDatabase.h"
#include "Platform/events/Completion.h"
#include "Platform/preferences/PreferenceStore.h"

#include <QMap>

#include <tuple>

namespace dovan {

/// Orders status publishes: any request of a later lifecycle is newer than every request of an earlier one.
struct CompanionCloudStatusPublishVersion {
    quint64 lifecycleGeneration = 0;
    quint64 eventSequence = 0;

    bool operator==(const CompanionCloudStatusPublishVersion&) const = default;
    bool operator<(const CompanionCloudStatusPublishVersion& other) const
    {
        return std::tie(lifecycleGeneration, eventSequence) < std::tie(other.lifecycleGeneration, other.eventSequence);
    }
};

/// The newest version that a publish has been accepted for. It only moves forward.
struct CompanionCloudStatusPublishGate {
    std::optional<CompanionCloudStatusPublishVersion> latestVersion;

    /// Accepts a version that is not older than the latest, and makes it the latest.
    bool accept(CompanionCloudStatusPublishVersion version);
};

inline constexpr auto companionStatusRevisionKey = "companion.cloud.statusRevision.v1";

struct CompanionCloudRelayWorkerServices {
    platform::CloudDatabase& database;
    platform::PreferenceStore& defaults;
    platform::Clock& clock;
    QString deviceID;
    /// What the status record calls this computer.
    QString hostName;
};

/// Failures are thrown as platform::CloudError. What is under way when the worker goes is abandoned.
class CompanionCloudRelayWorker : public QObject {
public:
    explicit CompanionCloudRelayWorker(CompanionCloudRelayWorkerServices services);

    QCoro::Task<QString> currentUserRecordName();
    QCoro::Task<platform::CloudAccountStatus> accountStatus();
    /// Makes sure that the mailbox exists and names this computer.
    QCoro::Task<> ensureMailboxRecord();
    /// The store tells of no changes, so this always fails, and polling carries the commands.
    QCoro::Task<> ensureMailboxPushSubscription();

    /// Publishes run one after another in the order they came. One that a newer version overtakes before its turn
    /// writes nothing and succeeds. Without a snapshot, the record keeps the one before.
    QCoro::Task<> publishStatus(std::optional<QByteArray> snapshot, bool available, quint64 lifecycleGeneration,
                                quint64 eventSequence);

    /// Marks the pending command taken and hands it over, or answers it at once when it may not run. A command that
    /// this computer took before is left alone, whatever the mailbox says.
    QCoro::Task<std::optional<CompanionCloudClaimedCommand>> claimNextCommand();
    /// Once for each claimed command. Dropped when a companion has left a newer command meanwhile.
    QCoro::Task<> writeResult(CompanionCloudClaimedCommand command, bool success, QString message);

    QString statusRecordName() const;
    QString mailboxRecordName() const;

private:
    QCoro::Task<> writeStatusRecord(std::optional<QByteArray> snapshot, bool available,
                                    CompanionCloudStatusPublishVersion version);
    void fillStatusRecord(platform::CloudRecord& record, const std::optional<QByteArray>& snapshot, bool available);
    QCoro::Task<platform::CloudRecord> markCommandProcessed(platform::CloudRecord record, QString commandID);
    void rememberTaken(const QUuid& requestID);
    QCoro::Task<platform::CloudRecord> discardMailboxCommand(platform::CloudRecord record, QString commandID);
    QCoro::Task<> answer(platform::CloudRecord record, CompanionCommandResultPayload result);
    QCoro::Task<platform::CloudRecord> fetchOrCreateRecord(QString recordType, QString recordName);
    QCoro::Task<platform::CloudRecord> fetch(QString recordName);
    QCoro::Task<platform::CloudRecord> save(platform::CloudRecord record);

    CompanionCloudRelayWorkerServices m_services;
    CompanionTakenCommands m_takenCommands;
    struct ClaimedRecord {
        platform::CloudRecord record;
        /// Which claim it was, counted from the first.
        quint64 order = 0;
    };
    /// Each claimed command's mailbox record, until its result is written. One pass runs at a time, so only a pass
    /// that was abandoned between claim and result leaves one behind; beyond a few, the oldest are forgotten.
    QMap<QUuid, ClaimedRecord> m_claimedRecords;
    quint64 m_claims = 0;
    CompanionCloudStatusPublishGate m_statusPublishGate;
    /// Finishes when the latest publish has.
    platform::Completion<bool> m_statusPublishTail;
};

} // namespace dovan
