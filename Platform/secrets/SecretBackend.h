// The blocking keychain operations that the libsecret module provides. For Platform/ only.
#pragma once

#include "Platform/secrets/SecretName.h"

namespace platform {

/// One operation at a time, off the main thread.
class SecretBackend {
public:
    virtual ~SecretBackend() = default;

    virtual SecretLookup read(const SecretName& item) = 0;
    virtual bool write(const SecretName& item, const QString& label, const SecretBytes& value) = 0;
    virtual bool remove(const SecretName& item) = 0;
    /// Fails the running operation and every later one. Safe on any thread.
    virtual void cancel() = 0;
};

} // namespace platform
