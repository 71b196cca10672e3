/*
 * Keeps two records in the cloud store: the status record, which publishStatus() rewrites, and the
 * mailbox, where claimNextCommand() takes a command and writeResult() leaves its answer. Both are
 * read and written through fetch() and save(). Status publishes first pass a version gate and then
 * wait in line for one another. A command that may run is marked in the mailbox, then remembered
 * on this computer, and only then handed out; its saved record waits under the request ID until
 * writeResult() picks it up.
 */
#include "Dovan/companion/relay/CompanionCloudRelayWorker.h"

#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/protocol/CompanionWireTexts.h"
#include "Platform/events/Abandoned.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <algorithm>
#include <limits>

using namespace platform;

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logRelayWorker, "dovan.companion.relay")

using Code = CloudError::Code;
using Verdict = MailboxCommandCheck::Verdict;

/// Claimed commands whose results are still to be written.
constexpr qsizetype maxClaimedRecords = 8;

// A value that cannot be written becomes a JSON null instead of an error.
QJsonValue jsonOf(const auto& value)
{
    return json::write(value).value_or(QJsonValue());
}

/// An integer as it is, another number by its integer part, anything else as 0.
qint64 revisionOf(const QJsonValue& value)
{
    if (qint64 revision = 0; json::read(value, revision))
        return revision;
    const double number = value.toDouble();
    // Infinities and NaN have no integer value, so they must be sorted out before the cast below.
    if (!std::isfinite(number))
        return 0;
    // As a double, the largest qint64 rounds up to 2^63, which no longer fits. The comparison
    // therefore includes equality, and such a number gives the largest qint64 without being cast.
    return number >= double(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                : std::max<qint64>(qint64(number), 0);
}

// Compares the IDs as UUIDs rather than as text. A field that is absent or cannot be read matches
// nothing.
bool matchesRequest(const QJsonObject& fields, const char* key, const QUuid& requestID)
{
    QUuid stored;
    return fields.contains(QLatin1String(key)) && json::read(fields[QLatin1String(key)], stored) && stored == requestID;
}

} // namespace

bool CompanionCloudStatusPublishGate::accept(CompanionCloudStatusPublishVersion version)
{
    // The generation counts before the sequence: after {1, 9}, version {2, 1} is accepted and {1,
    // 10} is then refused. A version equal to the latest passes.
    if (latestVersion && version < *latestVersion)
        return false;
    latestVersion = version;
    return true;
}

CompanionCloudRelayWorker::CompanionCloudRelayWorker(CompanionCloudRelayWorkerServices services)
    : m_services(std::move(services))
    , m_takenCommands(m_services.defaults, m_services.clock, mailboxRecordName())
{
    // There is no publish to wait for yet; with an unfinished tail, the first one would wait
    // forever.
    m_statusPublishTail.finish(true);
}

QString CompanionCloudRelayWorker::statusRecordName() const
{
    return statusRecord::namePrefix + m_services.deviceID;
}

QString CompanionCloudRelayWorker::mailboxRecordName() const
{
    return mailboxRecord::namePrefix + m_services.deviceID;
}

QCoro::Task<QString> CompanionCloudRelayWorker::currentUserRecordName()
{
    const QString name = co_await whileAlive(this, m_services.database.currentUserRecordName());
    if (name.isEmpty())
        throw CloudError{Code::notAuthenticated,
                         QCoreApplication::translate("CompanionCloudRelayWorker", "Nobody is signed in.")};
    co_return name;
}

QCoro::Task<CloudAccountStatus> CompanionCloudRelayWorker::accountStatus()
{
    co_return co_await whileAlive(this, m_services.database.accountStatus());
}

QCoro::Task<> CompanionCloudRelayWorker::ensureMailboxRecord()
{
    auto record = co_await fetchOrCreateRecord(mailboxRecord::type, mailboxRecordName());
    // A record just made up by fetchOrCreateRecord() has no such field, so it goes on to be saved.
    // One that already names this computer costs a fetch and no write.
    if (record.fields.value(mailboxRecord::targetDeviceID) == QJsonValue(m_services.deviceID))
        co_return;
    record.fields[mailboxRecord::targetDeviceID] = m_services.deviceID;
    co_await save(record);
}

QCoro::Task<> CompanionCloudRelayWorker::ensureMailboxPushSubscription()
{
    throw CloudError{
        Code::other,
        QCoreApplication::translate("CompanionCloudRelayWorker", "The account's server tells of no changes.")};
    // Never reached, but it makes this function a coroutine, so that the error comes out where the
    // caller awaits the task.
    co_return;
}

QCoro::Task<> CompanionCloudRelayWorker::publishStatus(std::optional<QByteArray> snapshot, bool available,
                                                       quint64 lifecycleGeneration, quint64 eventSequence)
{
    const CompanionCloudStatusPublishVersion version{lifecycleGeneration, eventSequence};
    // The gate is passed before anything is awaited, so publishes still waiting in line learn at
    // once that they are overtaken.
    if (!m_statusPublishGate.accept(version))
        co_return;

    // Takes the previous publish's completion and leaves a new one for the next publish to wait
    // on. Nothing may be awaited between the gate and this exchange, or publishes could line up in
    // another order than they were accepted.
    const auto predecessor = std::exchange(m_statusPublishTail, Completion<bool>());
    // Holds this publish's own completion, since later publishes replace the member. It finishes
    // on every way out, a thrown error included; otherwise all publishes behind this one would be
    // stuck. It says only that the turn is over, not that the write succeeded.
    const auto finished = qScopeGuard([done = m_statusPublishTail] { done.finish(true); });
    const QPointer self(this);
    co_await predecessor;
    // The worker may have gone during the wait, so no member may be touched before this check.
    if (!self)
        throw Abandoned();
    co_await writeStatusRecord(std::move(snapshot), available, version);
}

QCoro::Task<> CompanionCloudRelayWorker::writeStatusRecord(std::optional<QByteArray> snapshot, bool available,
                                                           CompanionCloudStatusPublishVersion version)
{
    // The gate only moves forward, so a different latest version is a newer one.
    const auto isOvertaken = [this, version] { return m_statusPublishGate.latestVersion != version; };
    for (int attempt = 0;; ++attempt) {
        if (isOvertaken())
            co_return;
        try {
            auto record = co_await fetchOrCreateRecord(statusRecord::type, statusRecordName());
            // A newer publish may have come during the fetch. Leaving before the record is filled
            // also saves a revision number.
            if (isOvertaken())
                co_return;
            fillStatusRecord(record, snapshot, available);
            co_await save(record);
            co_return;
        } catch (const CloudError& error) {
            // A conflict on the first attempt leads to a new fetch, so that the save builds on the
            // record as it now stands. A second conflict, or any other failure, goes to the
            // caller.
            if (error.code != Code::serverRecordChanged || attempt > 0)
                throw;
        }
    }
}

void CompanionCloudRelayWorker::fillStatusRecord(CloudRecord& record, const std::optional<QByteArray>& snapshot,
                                                 bool available)
{
    auto& defaults = m_services.defaults;
    // Counts on from the higher of the two numbers, so that losing either one does not set the
    // revision back: with 41 in the record and 44 in the preferences, the next is 45.
    const qint64 highest =
        std::max(revisionOf(record.fields[statusRecord::revision]), defaults.integer(companionStatusRevisionKey));
    const qint64 revision = highest == std::numeric_limits<qint64>::max() ? highest : highest + 1;
    // Stored first, so that a save that fails still uses the number up.
    defaults.set(companionStatusRevisionKey, revision);

    auto& fields = record.fields;
    fields[statusRecord::deviceID] = m_services.deviceID;
    fields[statusRecord::name] =
        m_services.hostName.isEmpty() ? QString(wireText::fallbackMacName) : m_services.hostName;
    fields[statusRecord::lastSeen] = jsonOf(m_services.clock.now());
    fields[statusRecord::revision] = revision;
    fields[statusRecord::protocolVersion] = companionProtocolVersion;
    fields[statusRecord::available] = available;
    if (snapshot)
        fields[statusRecord::snapshot] = jsonOf(*snapshot);
}

QCoro::Task<std::optional<CompanionCloudClaimedCommand>> CompanionCloudRelayWorker::claimNextCommand()
{
    CloudRecord record;
    bool isMissing = false;
    try {
        record = co_await fetch(mailboxRecordName());
    } catch (const CloudError& error) {
        if (error.code != Code::unknownItem)
            throw;
        // A catch block cannot contain co_await, so the missing record is only noted here and
        // created below.
        isMissing = true;
    }
    if (isMissing) {
        co_await ensureMailboxRecord();
        co_return std::nullopt;
    }

    const auto check = checkMailboxCommand(record.fields, m_services.deviceID, m_services.clock.now());
    // Checked before discarding and rejecting too, so a taken command that turns up again is
    // neither marked nor answered twice.
    if (check.verdict == Verdict::ignore || m_takenCommands.contains(check.requestID))
        co_return std::nullopt;
    if (check.verdict == Verdict::discard) {
        bool isRetried = false;
        try {
            co_await discardMailboxCommand(record, check.commandID);
        } catch (const CloudError&) {
            if (!check.retriesDiscard)
                throw;
            isRetried = true;
        }
        // The second attempt stands outside the try block, so its failure reaches the caller. The
        // ID is then not remembered, and a later claim can deal with the command again.
        if (isRetried)
            co_await discardMailboxCommand(record, check.commandID);
        rememberTaken(check.requestID);
        co_return std::nullopt;
    }
    if (check.verdict == Verdict::reject) {
        // The answer is written onto the record that this save returns, not onto the one fetched
        // before it.
        CloudRecord taken = co_await markCommandProcessed(record, check.commandID);
        rememberTaken(check.requestID);
        CompanionCommandResultPayload rejection{check.requestID, check.request.command, false, check.rejection};
        co_await answer(std::move(taken), std::move(rejection));
        co_return std::nullopt;
    }

    // If this save fails, the error leaves before the ID is remembered, so the command is not
    // handed out and can still be claimed later.
    CloudRecord taken = co_await markCommandProcessed(record, check.commandID);
    // Stored before it runs, so that not even a crash while it runs lets it run again.
    rememberTaken(check.requestID);
    m_claimedRecords[check.requestID] = {std::move(taken), ++m_claims};
    if (m_claimedRecords.size() > maxClaimedRecords) {
        // The map is sorted by request ID, which says nothing of age, so the oldest is found by
        // its claim number. With a ninth record, the one with the lowest number goes.
        const auto oldest = std::min_element(
            m_claimedRecords.begin(), m_claimedRecords.end(),
            [](const ClaimedRecord& one, const ClaimedRecord& other) { return one.order < other.order; });
        m_claimedRecords.erase(oldest);
    }
    co_return CompanionCloudClaimedCommand{check.requestID, check.request};
}

QCoro::Task<> CompanionCloudRelayWorker::writeResult(CompanionCloudClaimedCommand command, bool success,
                                                     QString message)
{
    const auto claimed = m_claimedRecords.find(command.requestID);
    // Nothing is kept for a command whose result was already attempted or whose record was pushed
    // out by newer claims.
    if (claimed == m_claimedRecords.end())
        co_return;
    const CloudRecord record = claimed->record;
    // Removed before the write, so a second call for the same command does nothing, even if this
    // write fails.
    m_claimedRecords.erase(claimed);
    const CompanionCommandResultPayload result{command.requestID, command.command(), success, message};

    bool isConflict = false;
    try {
        co_await answer(record, result);
    } catch (const CloudError& error) {
        if (error.code != Code::serverRecordChanged)
            throw;
        isConflict = true;
    }
    if (!isConflict)
        co_return;

    // The result belongs only to the command that is still the mailbox's.
    const auto fresh = co_await fetch(mailboxRecordName());
    // Both IDs must match: the mailbox still holds this command, and still shows it as taken.
    if (matchesRequest(fresh.fields, mailboxRecord::commandID, command.requestID)
        && matchesRequest(fresh.fields, mailboxRecord::processedCommandID, command.requestID))
        co_await answer(fresh, result);
}

QCoro::Task<CloudRecord> CompanionCloudRelayWorker::markCommandProcessed(CloudRecord record, QString commandID)
{
    record.fields[mailboxRecord::processedCommandID] = commandID;
    // Removes the previous command's result, which would otherwise stand beside the new processed
    // ID.
    record.fields.remove(mailboxRecord::resultEnvelope);
    co_return co_await save(record);
}

void CompanionCloudRelayWorker::rememberTaken(const QUuid& requestID)
{
    // A failure to store is only logged, and the command goes on its way.
    if (!m_takenCommands.remember(requestID))
        qCWarning(logRelayWorker, "The taken command could not be stored; it is remembered until Dovan quits");
}

QCoro::Task<CloudRecord> CompanionCloudRelayWorker::discardMailboxCommand(CloudRecord record, QString commandID)
{
    co_return co_await markCommandProcessed(std::move(record), std::move(commandID));
}

QCoro::Task<> CompanionCloudRelayWorker::answer(CloudRecord record, CompanionCommandResultPayload result)
{
    const auto bytes = encodeCompanionMessage(result, m_services.clock.now());
    if (!bytes)
        throw CloudError{
            Code::other,
            QCoreApplication::translate("CompanionCloudRelayWorker", "The command's result could not be written.")};
    record.fields[mailboxRecord::resultEnvelope] = jsonOf(*bytes);
    co_await save(record);
}

QCoro::Task<CloudRecord> CompanionCloudRelayWorker::fetchOrCreateRecord(QString recordType, QString recordName)
{
    try {
        co_return co_await fetch(recordName);
    } catch (const CloudError& error) {
        if (error.code != Code::unknownItem)
            throw;
    }
    // Nothing is written yet; the record comes into being in the store only when the caller saves
    // it.
    co_return CloudRecord{.name = recordName, .fields = {}, .changeTag = std::nullopt, .type = recordType};
}

QCoro::Task<CloudRecord> CompanionCloudRelayWorker::fetch(QString recordName)
{
    co_return co_await whileAlive(this, m_services.database.fetch(recordName));
}

QCoro::Task<CloudRecord> CompanionCloudRelayWorker::save(CloudRecord record)
{
    co_return co_await whileAlive(this, m_services.database.save(record));
}

} // namespace dovan
