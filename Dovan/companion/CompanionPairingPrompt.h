// Asks the user whether a companion may pair. The nearby link puts one question at a time.
#pragma once

#include <QCoroTask>
#include <QString>

namespace dovan {

/// Every text is already plain and short: see companionPlainText().
struct CompanionPairingQuestion {
    QString peerName;
    QString deviceName;
    QString pairingCode;
};

class CompanionPairingPrompt {
public:
    virtual ~CompanionPairingPrompt() = default;

    /// True only when the user allowed it.
    virtual QCoro::Task<bool> ask(CompanionPairingQuestion question) = 0;
    /// Takes the open question away, which then answers false.
    virtual void withdraw() = 0;
};

} // namespace dovan
