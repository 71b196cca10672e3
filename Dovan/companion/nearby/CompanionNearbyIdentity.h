// This computer's key on the nearby link, kept in the keychain so that companions can pin it.
#pragma once

#include "Platform/network/TlsIdentity.h"
#include "Platform/secrets/SecretStore.h"

namespace dovan {

/// The stored identity, whatever the host is called now; otherwise a new one named `displayName`, stored. With the
/// keychain locked or absent, a new one that lasts until Dovan quits. Nothing when no key can be made.
QCoro::Task<std::optional<platform::TlsIdentity>> loadNearbyIdentity(platform::SecretStore& keychain,
                                                                     QString displayName);

} // namespace dovan
