#include "Dovan/unlock/DeepUnlockCredentialStore.h"

#include "Dovan/unlock/PasswordCharacters.h"
#include "Platform/resources/BuildInfo.h"

using namespace platform;

namespace dovan {
namespace {

SecretName keychainItem()
{
    const QString identifier = BuildInfo::shared().bundleIdentifier();
    return {(identifier.isEmpty() ? "Dovan" : identifier) + ".deepUnlock.v1", currentUserName()};
}

} // namespace

DeepUnlockCredentialStore::DeepUnlockCredentialStore(SecretStore& keychain, PasswordChecker& checker)
    : m_keychain(keychain)
    , m_checker(checker)
{
}

QCoro::Task<bool> DeepUnlockCredentialStore::verifyPassword(std::shared_ptr<const SecretBytes> password)
{
    if (!PasswordCharacters(*password).isTypable())
        co_return false;
    co_return co_await m_checker.accepts(password);
}

QCoro::Task<bool> DeepUnlockCredentialStore::save(SecretBytes password)
{
    return m_keychain.write(keychainItem(), QObject::tr("Dovan Deep Unlock password"), std::move(password));
}

QCoro::Task<std::optional<SecretBytes>> DeepUnlockCredentialStore::readPassword()
{
    auto reading = m_keychain.read(keychainItem());
    auto item = co_await reading;
    if (item.status != SecretLookup::Status::found)
        co_return std::nullopt;
    co_return std::move(item.value);
}

QCoro::Task<bool> DeepUnlockCredentialStore::removePassword()
{
    return m_keychain.remove(keychainItem());
}

} // namespace dovan
