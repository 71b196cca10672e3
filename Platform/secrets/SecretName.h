// What names an item of the keychain, and what looking it up gives.
#pragma once

#include "Platform/secrets/SecretBytes.h"

#include <QString>

namespace platform {

/// `secret-tool lookup service … account …` finds the same item.
struct SecretName {
    QString service;
    QString account;
};

struct SecretLookup {
    enum class Status {
        found,
        notFound,
        /// The keychain is locked, absent or silent, so the item may well exist.
        unavailable,
    };

    Status status = Status::unavailable;
    SecretBytes value;
};

} // namespace platform
