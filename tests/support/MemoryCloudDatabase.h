// A cloud database in memory, whose requests the test can fail, delay and interleave with changes.
#pragma once

#include "Platform/cloud/CloudDatabase.h"

#include <QMap>

namespace test {

class MemoryCloudDatabase : public platform::CloudDatabase {
public:
    explicit MemoryCloudDatabase(platform::Clock& clock);

    bool isSupported() const override { return isInstalled; }
    QCoro::Task<platform::CloudAccountStatus> accountStatus() override;
    QCoro::Task<QString> currentUserRecordName() override;
    QCoro::Task<platform::CloudRecord> fetch(QString recordName) override;
    QCoro::Task<platform::CloudRecord> save(platform::CloudRecord record) override;

    /// Lays fields over a record as another device would, so that a save of an earlier version conflicts.
    void change(const QString& recordName, const QJsonObject& fields);

    QMap<QString, platform::CloudRecord> records;
    /// Empty when signed out.
    QString accountName;
    bool isInstalled = true;
    platform::Duration latency{};
    /// Called with "fetch NAME" or "save NAME" just before the request takes effect. It may throw.
    std::function<void(const QString& request)> beforeRequest = [](const QString&) {};

private:
    QCoro::Task<> reach(QString request);

    platform::Clock& m_clock;
    int m_version = 0;
};

} // namespace test
