// Decides whether a proof is genuine, and whether its sender was approved at set-up.
#pragma once

#include "Dovan/protocol/DeepUnlockProof.h"

#include <QStringList>

#include <variant>

namespace dovan {

struct DeepUnlockAuthority {
    struct Nearby {
        /// The trust token of the companion that the proof names.
        QString token;
        QStringList approvedKeys;
    };

    struct ICloud {
        /// The account through which the command came.
        QString currentAccountID;
        /// Empty when none was approved.
        QString approvedAccountID;
    };

    std::variant<Nearby, ICloud> sender;

    bool authorizes(const DeepUnlockProof& proof, const QUuid& requestID) const;
    /// Genuine, but from a sender that was not approved.
    bool requiresApproval(const DeepUnlockProof& proof, const QUuid& requestID) const;
};

} // namespace dovan
