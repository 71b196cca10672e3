#include "Dovan/protocol/DeepUnlockProof.h"

#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace dovan;

namespace {

const QString token = "test-token-1";
const QString deviceID = "0f8fad5b-d9cb-469f-a165-70867728950e";
const QUuid challenge("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
const QUuid requestID("3F2504E0-4F89-41D3-9A0C-0305E82C3301");

const DeepUnlockProof nearbyProof{deviceID, challenge, "LvGtBsGugAsXnLDyHyXI6Y4Xp/d4LZGNNIAINAgEvJk=",
                                  QByteArray::fromBase64("5Ih2ukr/u7v8v9LX2JZuO+pFlpP02kbk5oIvsEugAI4=")};
const DeepUnlockProof cloudProof{deviceID, challenge, "dovan.cloudkey.v1",
                                 QByteArray::fromBase64("Tyn+fMrcTa/WJYZbBn7QjdRdDKEUUcqssZ81Cav+zjs=")};

} // namespace

TEST(DeepUnlockProof, AcceptsThePublishedExamplesOnTheirOwnPathOnly)
{
    EXPECT_TRUE(nearbyProof.isValidNearbyProof(token, requestID));
    EXPECT_TRUE(cloudProof.isValidICloudProof(requestID));
    EXPECT_FALSE(nearbyProof.isValidICloudProof(requestID));
    EXPECT_FALSE(cloudProof.isValidNearbyProof(token, requestID));
    EXPECT_TRUE(DeepUnlockProof::message("é", challenge, requestID, "abc").startsWith("14:dovan.proof.v12:é36:7C9E"));
}

TEST(DeepUnlockProof, IsBoundToEveryField)
{
    const std::function<void(DeepUnlockProof&)> alterations[] = {
        [](auto& proof) { proof.deviceID += 'x'; },
        [](auto& proof) { proof.challenge = QUuid::createUuid(); },
        [](auto& proof) { proof.keyID += 'x'; },
        [](auto& proof) { proof.authenticationCode.back() ^= 1; },
        [](auto& proof) { proof.authenticationCode.clear(); },
    };
    for (const auto& alter : alterations) {
        auto nearby = nearbyProof;
        auto cloud = cloudProof;
        alter(nearby);
        alter(cloud);
        EXPECT_FALSE(nearby.isValidNearbyProof(token, requestID));
        EXPECT_FALSE(cloud.isValidICloudProof(requestID));
    }
    EXPECT_FALSE(nearbyProof.isValidNearbyProof("test-token-2", requestID));
    EXPECT_FALSE(nearbyProof.isValidNearbyProof(token, QUuid::createUuid()));
    EXPECT_FALSE(cloudProof.isValidICloudProof(QUuid::createUuid()));
}
