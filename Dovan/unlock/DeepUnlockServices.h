// What Deep Unlock needs of the machine and of the rest of Dovan. Tests hand in fakes.
#pragma once

#include "Dovan/protocol/CompanionPairingStore.h"
#include "Platform/cloud/CloudDatabase.h"
#include "Platform/events/NotificationCenter.h"
#include "Platform/input/Keyboard.h"
#include "Platform/input/UserInput.h"
#include "Platform/login/PasswordChecker.h"
#include "Platform/power/PowerSource.h"
#include "Platform/preferences/PreferenceStore.h"
#include "Platform/secrets/SecretStore.h"
#include "Platform/session/Session.h"

namespace dovan {

struct DeepUnlockServices {
    platform::Clock& clock;
    platform::PreferenceStore& defaults;
    platform::NotificationCenter& center;
    platform::Session& session;
    platform::PowerSource& power;
    platform::UserInput& input;
    platform::Keyboard& keyboard;
    platform::PasswordChecker& passwordChecker;
    platform::SecretStore& keychain;
    platform::CloudDatabase& cloud;
    CompanionPairingStore& pairings;
};

} // namespace dovan
