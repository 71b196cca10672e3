// The JSON form of the two Deep Unlock values that travel inside companion messages.
#pragma once

#include "Dovan/protocol/DeepUnlockProof.h"
#include "Dovan/protocol/DeepUnlockStatus.h"

namespace dovan {

void codeFields(auto& coder, DeepUnlockProof& proof)
{
    coder.field("deviceID", proof.deviceID);
    coder.field("challenge", proof.challenge);
    coder.field("keyID", proof.keyID);
    coder.field("authenticationCode", proof.authenticationCode);
}

void codeFields(auto& coder, DeepUnlockStatus& status)
{
    coder.field("deviceID", status.deviceID);
    coder.field("isConfigured", status.isConfigured);
    coder.field("accessibilityGranted", status.accessibilityGranted);
    coder.field("isLocked", status.isLocked);
    coder.field("challenge", status.challenge);
    coder.field("expiresAt", status.expiresAt);
    coder.field("iCloudUnlockEnabled", status.iCloudUnlockEnabled);
    coder.field("isLockStateKnown", status.isLockStateKnown);
}

} // namespace dovan
