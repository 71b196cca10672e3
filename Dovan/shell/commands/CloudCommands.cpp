#include "Dovan/shell/commands/CloudCommands.h"

#include "Dovan/protocol/CompanionCloudRecords.h"
#include "Dovan/shell/commands/QuotedText.h"
#include "Platform/cloud/WebDavRecordStore.h"
#include "Platform/desktop/Terminal.h"

using namespace platform;

namespace dovan {
namespace {

using Result = CloudCommandResult;

Result keychainUnavailable()
{
    return {false, QObject::tr("The keyring is locked or not running.")};
}

QCoro::Task<std::optional<CloudError>> tryAccount(CloudAccount account)
{
    HttpClient http;
    WebDavRecordStore store(account, companionCloudContainer, http, Clock::system());
    try {
        co_await store.ensureFolder();
    } catch (const CloudError& error) {
        co_return error;
    }
    co_return std::nullopt;
}

QCoro::Task<Result> signIn(CloudCommand command, std::optional<CloudAccount> previous, SecretStore& keychain)
{
    const QString password = readSecretLine(QObject::tr("Password for %1: ").arg(withControlsWrittenOut(command.user)));
    if (password.isEmpty())
        co_return Result{false, QObject::tr("No password was given.")};

    // A new password or address must not shut out the companions that have the key.
    const bool keepsKey = previous && previous->user == command.user;
    std::optional key = keepsKey ? previous->key : CloudAccount::makeKey();
    if (command.takesExistingKey)
        key = CloudAccount::keyFromText(readSecretLine(QObject::tr("Account key: ")));
    if (!key)
        co_return Result{false, QObject::tr("That is not an account key. \"dovan cloud show-key\" prints one.")};

    const CloudAccount account{command.server, command.user, password, *key};
    if (const auto error = co_await tryAccount(account))
        co_return Result{false, QObject::tr("Could not sign in: %1").arg(error->description)};
    if (const bool isSaved = co_await saveCloudAccount(keychain, account); !isSaved)
        co_return keychainUnavailable();
    co_return Result{true,
                     keepsKey || command.takesExistingKey
                         ? QObject::tr("Signed in.")
                         : QObject::tr("Signed in with a new account key. Your companions need it: "
                                       "\"dovan cloud show-key\" prints it.")};
}

} // namespace

QCoro::Task<CloudCommandResult> performCloudCommand(CloudCommand command, SecretStore& keychain)
{
    const auto stored = co_await loadCloudAccount(keychain);
    if (!stored.isKnown)
        co_return keychainUnavailable();
    if (command.verb == CloudCommand::Verb::signIn)
        co_return co_await signIn(command, stored.account, keychain);
    if (command.verb == CloudCommand::Verb::signOut) {
        const bool isRemoved = co_await removeCloudAccount(keychain);
        if (!isRemoved)
            co_return keychainUnavailable();
        co_return Result{true, QObject::tr("Signed out.")};
    }
    if (!stored.account)
        co_return Result{false, QObject::tr("Nobody is signed in.")};
    co_return Result{true, stored.account->keyText()};
}

} // namespace dovan
