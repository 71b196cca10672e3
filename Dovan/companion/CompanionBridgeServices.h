// What the companion bridge needs of the machine and of the rest of Dovan. Tests hand in fakes.
#pragma once

#include "Dovan/companion/CompanionOutputControls.h"
#include "Dovan/companion/CompanionPairingPrompt.h"
#include "Dovan/protocol/CompanionPairingStore.h"
#include "Dovan/unlock/DeepUnlockService.h"
#include "Platform/cloud/CloudDatabase.h"
#include "Platform/machine/ThermalMonitor.h"
#include "Platform/network/NearbyListener.h"

namespace dovan {

struct CompanionBridgeServices {
    platform::Clock& clock;
    platform::PreferenceStore& defaults;
    platform::NotificationCenter& center;
    platform::PowerSource& power;
    platform::Session& session;
    platform::SecretStore& keychain;
    platform::ThermalMonitor& thermal;
    CompanionPairingStore& pairings;
    DeepUnlockService& deepUnlock;
    const CompanionOutputControls& outputs;
    CompanionPairingPrompt& prompt;
    std::function<QCoro::Task<bool>(const QUrl&)> openURL;
    QUrl downloadPageURL;
    QString homeFolder;
    /// 0 lets the system choose.
    quint16 nearbyPort = 0;
    platform::NearbyLimits nearbyLimits;
    /// The store that the cloud relay speaks through; without one, the relay says that it cannot run.
    platform::CloudDatabase* cloud = nullptr;
};

} // namespace dovan
