// The private store of whichever cloud account the user is signed in to.
#pragma once

#include "Platform/cloud/CloudError.h"
#include "Platform/cloud/CloudRecord.h"

#include <QCoroTask>
#include <QObject>

namespace platform {

enum class CloudAccountStatus { couldNotDetermine, available, noAccount };

/// Failures are thrown as CloudError.
class CloudDatabase : public QObject {
    Q_OBJECT

public:
    /// False in an installation that lacks the means to seal records.
    virtual bool isSupported() const = 0;
    virtual QCoro::Task<CloudAccountStatus> accountStatus() = 0;
    /// What tells this account from any other. Empty while there is none.
    virtual QCoro::Task<QString> currentUserRecordName() = 0;

    /// `unknownItem` when there is no such record.
    virtual QCoro::Task<CloudRecord> fetch(QString recordName) = 0;
    /// The record as saved; `serverRecordChanged` unless the server still held the version that it was made from.
    virtual QCoro::Task<CloudRecord> save(CloudRecord record) = 0;

signals:
    /// The user signed in, out or anew.
    void accountChanged();
};

} // namespace platform
