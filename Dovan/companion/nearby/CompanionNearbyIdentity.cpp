/*
 * Fetches the key of this computer from the keychain, or makes one when none can be used. A new
 * key is written back unless the keychain was unavailable, and a failed write still hands the key
 * to the caller.
 */
#include "Dovan/companion/nearby/CompanionNearbyIdentity.h"

#include "Dovan/protocol/DovanPairingStorage.h"

#include <QLoggingCategory>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logIdentity, "dovan.companion.identity")

platform::SecretName identityItem()
{
    return {companionKeychainService, "nearby-identity"};
}

} // namespace

QCoro::Task<std::optional<platform::TlsIdentity>> loadNearbyIdentity(platform::SecretStore& keychain,
                                                                     QString displayName)
{
    const auto lookup = co_await keychain.read(identityItem());
    if (lookup.status == platform::SecretLookup::Status::found) {
        // A value that cannot be read falls through to the code for a new key, whose write then
        // replaces it under the same name.
        if (auto identity = platform::TlsIdentity::fromSecret(lookup.value))
            co_return identity;
        qCWarning(logIdentity, "The stored nearby identity is unreadable, so a new one replaces it");
    }

    // The display name goes only into a new identity; a stored one keeps the name it was made
    // with.
    auto identity = platform::TlsIdentity::generate(displayName);
    if (!identity) {
        qCWarning(logIdentity, "No key could be made for the nearby link");
        co_return std::nullopt;
    }
    if (lookup.status == platform::SecretLookup::Status::unavailable) {
        // Writing now could replace a key that companions have pinned, once the keychain opens again.
        qCWarning(logIdentity, "The keychain is unavailable: companions meet a key that lasts until Dovan quits");
        co_return identity;
    }
    const bool isStored =
        co_await keychain.write(identityItem(), "Dovan's key for nearby companions", identity->toSecret());
    if (!isStored)
        qCWarning(logIdentity, "The new nearby identity could not be stored, and lasts until Dovan quits");
    co_return identity;
}

} // namespace dovan
