// A keychain in memory. Like the real one it answers later, from the event loop.
#pragma once

#include "Platform/secrets/SecretStore.h"

#include <QMap>

namespace test {

class MemorySecretStore : public platform::SecretStore {
public:
    QCoro::Task<platform::SecretLookup> read(platform::SecretName item) override;
    QCoro::Task<bool> write(platform::SecretName item, QString label, platform::SecretBytes value) override;
    QCoro::Task<bool> remove(platform::SecretName item) override;

    /// By "service/account".
    QMap<QString, QByteArray> items;
    /// Everything fails.
    bool isLocked = false;
    /// Writing and removing fail.
    bool isReadOnly = false;
    int readCount = 0;

private:
    QCoro::Task<bool> change(const std::function<void()>& edit);
};

} // namespace test
