/*
 * Reads a computer's status record and passes commands and results through a mailbox record, each
 * named by a prefix and the device ID. Every store call goes through attempt(), which blocks until
 * the task is done and turns a thrown CloudError into an error text and an empty optional. Sending
 * first lays the command in the mailbox, then polls that same record until it holds the result for
 * the request or the patience runs out.
 */
#include "tools/companion/CompanionRelayClient.h"

#include "Dovan/protocol/CompanionCloudRecords.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QThread>

using namespace dovan;
using namespace std::chrono_literals;

namespace companion {
namespace {

/// waitFor() would wait for good on a task that throws.
template<typename T>
QCoro::Task<std::variant<T, platform::CloudError>> caught(QCoro::Task<T> task)
{
    try {
        co_return co_await std::move(task);
    } catch (const platform::CloudError& failure) {
        co_return failure;
    }
}

template<typename T>
std::optional<T> attempt(QCoro::Task<T> task, QString& error)
{
    auto outcome = QCoro::waitFor(caught(std::move(task)));
    if (auto* failure = std::get_if<platform::CloudError>(&outcome)) {
        error = failure->description;
        return std::nullopt;
    }
    return std::get<T>(std::move(outcome));
}

} // namespace

// The store is built with m_http, which therefore has to stay declared before m_store.
RelayClient::RelayClient(platform::CloudAccount account, QString deviceID)
    : m_deviceID(std::move(deviceID))
    , m_store(std::move(account), companionCloudContainer, m_http, platform::Clock::system())
{
}

std::optional<RelayClient::Status> RelayClient::status(QString& error)
{
    const auto record = attempt(m_store.fetch(statusRecord::namePrefix + m_deviceID), error);
    if (!record)
        return std::nullopt;
    if (record->fields.isEmpty()) {
        error = "the status record does not open with this key";
        return std::nullopt;
    }
    Status status;
    const auto& fields = record->fields;
    status.isAvailable = fields[statusRecord::available].toBool();
    status.revision = fields[statusRecord::revision].toInteger();
    json::read(fields[statusRecord::lastSeen], status.lastSeen);
    json::read(fields[statusRecord::snapshot], status.envelope);
    // The snapshot is set only if its payload can be read; the stored envelope is filled in
    // separately.
    if (const auto snapshot = enclosedPayload<CompanionStatusSnapshotPayload>(fields[statusRecord::snapshot]))
        status.snapshot = *snapshot;
    return status;
}

std::optional<QByteArray> RelayClient::send(const CompanionCommandRequestPayload& request, const Stamp& stamp,
                                            std::chrono::milliseconds patience, QString& error)
{
    const QString mailboxName = mailboxRecord::namePrefix + m_deviceID;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // An age of 90 dates the command a minute and a half back; a negative age dates it in the
    // future.
    auto fields = mailboxRecord::commandFields(request, m_deviceID, now.addSecs(-stamp.age));
    if (!stamp.target.isEmpty())
        fields[mailboxRecord::targetDeviceID] = stamp.target;

    // Another device may write at the same time; then read again and lay the command over the newer record.
    bool isLeft = false;
    // Only the command's own fields are replaced, so whatever else the fresh record holds is kept.
    // Any failed save leads to another round, five in all, and the last failure is the one
    // reported.
    for (int round = 0; round < 5 && !isLeft; ++round) {
        auto record = attempt(m_store.fetch(mailboxName), error);
        if (!record)
            return std::nullopt;
        for (const auto& key : fields.keys())
            record->fields[key] = fields[key];
        QString saveError;
        isLeft = attempt(m_store.save(*record), saveError).has_value();
        if (!isLeft)
            error = saveError;
    }
    if (!isLeft)
        return std::nullopt;
    // The command has been stored by now, although the return value is empty; only the error text
    // tells this from a failure.
    if (patience == 0ms) {
        error = "left without waiting";
        return std::nullopt;
    }

    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < patience.count()) {
        QThread::msleep(500);
        const auto record = attempt(m_store.fetch(mailboxName), error);
        // A failed fetch while polling is tried again until time is up, whereas one before the
        // command is stored ends the call.
        if (!record)
            continue;
        // Matching the request's ID keeps a result left from an earlier command from passing as
        // this one's.
        if (mailboxRecord::resultFor(request.requestId, record->fields)) {
            QByteArray bytes;
            json::read(record->fields[mailboxRecord::resultEnvelope], bytes);
            return bytes;
        }
    }
    error = "no result came";
    return std::nullopt;
}

} // namespace companion
