// `dovan cloud …`: signs in to and out of the WebDAV account that carries the relay. A running Dovan learns of it
// from the keychain.
#pragma once

#include "Platform/secrets/SecretStore.h"

#include <QUrl>

namespace dovan {

struct CloudCommand {
    enum class Verb { signIn, showKey, signOut };

    Verb verb = Verb::signIn;
    // For signing in.
    QUrl server;
    QString user;
    /// The account key is read after the password.
    bool takesExistingKey = false;
};

struct CloudCommandResult {
    bool succeeded = false;
    QString text;
};

/// Secrets are read from the terminal or standard input, never from the arguments, which other users can see.
QCoro::Task<CloudCommandResult> performCloudCommand(CloudCommand command, platform::SecretStore& keychain);

} // namespace dovan
