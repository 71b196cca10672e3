/*
 * Serves records from a map through coroutines, with versions that make outdated saves fail.
 * fetch() and save() first go through reach(), which waits, checks the sign-in and runs the test's
 * hook, in that order. They look at the records only afterwards, so a change made by the hook
 * already counts. change() hands out the new tag, for saves as for edits by the test.
 */
#include "tests/support/MemoryCloudDatabase.h"

using namespace platform;

namespace test {
namespace {

QByteArray versionOf(const CloudRecord& record)
{
    return record.changeTag ? record.changeTag->strongETag : QByteArray();
}

} // namespace

MemoryCloudDatabase::MemoryCloudDatabase(Clock& clock)
    : m_clock(clock)
{
}

QCoro::Task<CloudAccountStatus> MemoryCloudDatabase::accountStatus()
{
    co_return accountName.isEmpty() ? CloudAccountStatus::noAccount : CloudAccountStatus::available;
}

QCoro::Task<QString> MemoryCloudDatabase::currentUserRecordName()
{
    // co_return would move from a member.
    co_return QString(accountName);
}

QCoro::Task<CloudRecord> MemoryCloudDatabase::fetch(QString recordName)
{
    co_await reach("fetch " + recordName);
    if (!records.contains(recordName))
        throw CloudError{CloudError::Code::unknownItem, "unknown item"};
    co_return records.value(recordName);
}

QCoro::Task<CloudRecord> MemoryCloudDatabase::save(CloudRecord record)
{
    co_await reach("save " + record.name);
    // A record without a tag matches an absent one, so it is created. Saving with tag "1" when the
    // stored record has "2" is a conflict.
    if (versionOf(record) != versionOf(records.value(record.name)))
        throw CloudError{CloudError::Code::serverRecordChanged, "conflict"};
    records[record.name] = record;
    // Lays no fields over the record and only gives it its next tag.
    change(record.name, {});
    co_return records.value(record.name);
}

void MemoryCloudDatabase::change(const QString& recordName, const QJsonObject& fields)
{
    auto& record = records[recordName];
    record.name = recordName;
    record.changeTag = {QByteArray::number(++m_version)};
    for (const auto& key : fields.keys())
        record.fields[key] = fields[key];
}

QCoro::Task<> MemoryCloudDatabase::reach(QString request)
{
    if (latency > Duration::zero())
        co_await m_clock.sleep(latency, this);
    // Checked after the wait, so signing out in the meantime fails the request.
    if (accountName.isEmpty())
        throw CloudError{CloudError::Code::notAuthenticated, "signed out"};
    beforeRequest(request);
}

} // namespace test
