// The user's keychain. It never prompts, and never falls back to a file.
#pragma once

#include "Platform/secrets/SecretName.h"

#include <QCoroTask>
#include <QObject>

namespace platform {

/// Operations take effect, and finish, in the order in which they were started.
class SecretStore : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The desktop's Secret Service. Nothing is loaded or asked before the first operation.
    static SecretStore& system();

    virtual QCoro::Task<SecretLookup> read(SecretName item) = 0;
    /// Adds or replaces the item. The label is what keychain managers show.
    virtual QCoro::Task<bool> write(SecretName item, QString label, SecretBytes value) = 0;
    /// True also when there was no such item.
    virtual QCoro::Task<bool> remove(SecretName item) = 0;
    /// Lets the operations in hand end, for a moment at most, so that their answers can still be delivered to those
    /// who wait for them as the program quits.
    virtual void finishWork() {}

signals:
    /// A read may now answer differently: some program changed an item, or the keychain came, went, or was locked
    /// or unlocked. Sent only after the first operation.
    void changed();
};

} // namespace platform
