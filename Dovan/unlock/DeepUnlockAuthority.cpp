#include "Dovan/unlock/DeepUnlockAuthority.h"

namespace dovan {
namespace {

struct Finding {
    bool isGenuine;
    bool isApproved;
};

Finding examine(const DeepUnlockAuthority& authority, const DeepUnlockProof& proof, const QUuid& requestID)
{
    if (const auto* nearby = std::get_if<DeepUnlockAuthority::Nearby>(&authority.sender))
        return {proof.isValidNearbyProof(nearby->token, requestID), nearby->approvedKeys.contains(proof.keyID)};

    const auto& cloud = std::get<DeepUnlockAuthority::ICloud>(authority.sender);
    return {!cloud.currentAccountID.isEmpty() && proof.isValidICloudProof(requestID),
            cloud.approvedAccountID == cloud.currentAccountID};
}

} // namespace

bool DeepUnlockAuthority::authorizes(const DeepUnlockProof& proof, const QUuid& requestID) const
{
    const auto finding = examine(*this, proof, requestID);
    return finding.isGenuine && finding.isApproved;
}

bool DeepUnlockAuthority::requiresApproval(const DeepUnlockProof& proof, const QUuid& requestID) const
{
    const auto finding = examine(*this, proof, requestID);
    return finding.isGenuine && !finding.isApproved;
}

} // namespace dovan
