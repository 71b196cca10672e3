// The keychain item that lists the trusted companions, and the preference that disowns it.
#pragma once

#include "Platform/preferences/PreferenceStore.h"
#include "Platform/secrets/SecretStore.h"

namespace dovan {

inline constexpr auto companionKeychainService = "dev.brenvale.dovan.companion";

class DovanPairingStorage : public QObject {
public:
    DovanPairingStorage(platform::SecretStore& keychain, platform::PreferenceStore& preferences);

    /// The item's bytes, empty when there is no item, and nothing when the keychain cannot be read.
    /// The answer takes account of every write and forget() begun before it is given.
    QCoro::Task<std::optional<QByteArray>> read();
    /// False also when forget() came in between.
    QCoro::Task<bool> write(QByteArray data);
    /// From now on reads find nothing until a write succeeds, even if the keychain is locked and keeps the item.
    void forget();

    /// How often forget() has been called.
    int forgetCount() const { return m_forgetCount; }

private:
    struct SharedRead;

    QCoro::Task<> performRead(std::shared_ptr<SharedRead> read);
    bool isExplicitlyForgotten() const;

    platform::SecretStore& m_keychain;
    platform::PreferenceStore& m_preferences;
    std::shared_ptr<SharedRead> m_runningRead;
    int m_writeCount = 0;
    int m_forgetCount = 0;
};

} // namespace dovan
