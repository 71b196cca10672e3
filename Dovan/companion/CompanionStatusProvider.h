// Builds the snapshot of this machine that companions show, and says when a new one is due.
#pragma once

#include "Dovan/companion/CompanionOutputControls.h"
#include "Dovan/companion/CompanionStatusSource.h"
#include "Dovan/protocol/CompanionStatusSnapshot.h"
#include "Dovan/unlock/DeepUnlockService.h"
#include "Platform/machine/ThermalMonitor.h"

namespace dovan {

struct CompanionStatusServices {
    platform::Clock& clock;
    platform::PreferenceStore& defaults;
    platform::NotificationCenter& center;
    platform::PowerSource& power;
    DeepUnlockService& deepUnlock;
    const CompanionOutputControls& outputs;
    platform::ThermalMonitor& thermal;
    /// The folder whose volume the storage figures describe.
    QString homeFolder;
    QString memoryInfoPath = "/proc/meminfo";
};

class CompanionStatusProvider : public QObject {
    Q_OBJECT

public:
    /// Watches what the snapshot shows from now on. A null source gives the fixed snapshot of a bridge without one.
    CompanionStatusProvider(CompanionStatusServices services, CompanionStatusSource* source);

    CompanionStatusSnapshotPayload makeStatusSnapshot() const;

    /// While empty, the snapshot carries no unlock status.
    void setUnlockDeviceID(const QString& deviceID) { m_unlockDeviceID = deviceID; }

signals:
    /// Something that the snapshot shows may have changed. Not compared with the last one.
    void snapshotDue();

private:
    struct Fingerprint;

    Fingerprint readFingerprint() const;
    CompanionStatusSnapshotPayload fallbackSnapshot() const;
    CompanionDeepControlState deepControlState() const;
    QString macName() const;

    CompanionStatusServices m_services;
    CompanionStatusSource* m_source;
    QString m_unlockDeviceID;
    std::shared_ptr<Fingerprint> m_fingerprint;
};

} // namespace dovan
