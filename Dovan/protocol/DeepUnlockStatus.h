// What companions are told about Deep Unlock, inside the status snapshot.
#pragma once

#include <QDateTime>
#include <QUuid>

#include <optional>

namespace dovan {

struct DeepUnlockStatus {
    QString deviceID;
    bool isConfigured = false;
    bool accessibilityGranted = false;
    /// False also when the lock state is unknown.
    bool isLocked = false;
    /// Present only while an unlock could be accepted.
    std::optional<QUuid> challenge;
    std::optional<QDateTime> expiresAt;
    std::optional<bool> iCloudUnlockEnabled;
    std::optional<bool> isLockStateKnown;

    bool operator==(const DeepUnlockStatus&) const = default;
};

} // namespace dovan
