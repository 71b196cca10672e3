#include "Dovan/protocol/CompanionPairingStore.h"

#include "Dovan/protocol/DeepUnlockProof.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MemorySecretStore.h"
#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

namespace dovan {
namespace {

using test::finish;

struct PairingStore : testing::Test {
    QByteArray& item() { return keychain.items["dev.brenvale.dovan.companion/trusted-peers"]; }
    bool trusts(const CompanionPeerID& peer) { return finish(store.trustedRecord(peer)).has_value(); }

    const CompanionPeerID phone{"key-1", "Phone"};
    const CompanionPeerID watch{"key-2", "Watch"};
    test::MemorySecretStore keychain;
    platform::PreferenceStore preferences;
    test::ManualClock clock;
    CompanionPairingStore store{keychain, preferences, clock};
};

TEST_F(PairingStore, KeepsOneRecordForEachKeyEvenWhenApprovalsOverlap)
{
    store.trust(phone, "old", false);
    store.trust(watch, "second", true);
    EXPECT_TRUE(finish(store.trust({phone.keyDigest, "Renamed"}, "new", true)));

    EXPECT_EQ(item(),
              R"([{"peerIDData":"a2V5LTI=","trustToken":"second","trustedAt":"2026-01-01T13:00:00Z",)"
              R"("usesStableToken":true},{"peerIDData":"a2V5LTE=","trustToken":"new",)"
              R"("trustedAt":"2026-01-01T13:00:00Z","usesStableToken":true}])");
    EXPECT_FALSE(trusts({"key-3", phone.displayName}));
    const QStringList keyIDs = finish(store.trustedKeyIDs()).value();
    EXPECT_EQ(finish(store.trustToken(keyIDs.value(1))), "new");
    EXPECT_FALSE(finish(store.trustToken(DeepUnlockProof::keyIDForTrustToken("old"))));
}

TEST_F(PairingStore, ApprovesSilentlyOnlyTheSameKey)
{
    const struct {
        bool isStable;
        QByteArray key;
        QString token;
        std::optional<bool> hasExistingPairing;
        bool isApproved;
        bool isStableAfterwards;
    } cases[] = {
        {false, "key-1", "stored", true, true, true},  {false, "key-1", "stored", {}, true, false},
        {true, "key-1", "stored", false, false, true}, {true, "key-1", "other", true, false, true},
        {false, "key-1", "other", true, true, false},  {false, "key-9", "stored", true, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        ASSERT_TRUE(finish(store.trust(phone, "stored", each.isStable)));
        const auto approval = finish(store.silentApprovalToken(
            {each.key, phone.displayName}, {.trustToken = each.token, .hasExistingPairing = each.hasExistingPairing}));
        EXPECT_TRUE(approval.isStorageAvailable);
        EXPECT_EQ(approval.token, each.isApproved ? std::optional<QString>("stored") : std::nullopt);
        EXPECT_EQ(finish(store.trustedRecord(phone))->usesStableToken, each.isStableAfterwards);
    }
}

TEST_F(PairingStore, UnreadableRecordsTrustNobodyAndAreNeverOverwritten)
{
    ASSERT_TRUE(finish(store.trust(phone, "token", true)));
    keychain.isLocked = true;
    EXPECT_FALSE(trusts(phone));
    EXPECT_FALSE(finish(store.silentApprovalToken(phone, {.trustToken = "token"})).isStorageAvailable);
    keychain.isLocked = false;
    EXPECT_TRUE(trusts(phone));

    item() = "[{}]";
    EXPECT_FALSE(finish(store.trust(watch, "token", true)));
    EXPECT_EQ(item(), "[{}]");
}

TEST_F(PairingStore, ForgettingHoldsEvenWhenTheKeychainCannotBeWritten)
{
    ASSERT_TRUE(finish(store.trust(phone, "token", true)));
    int invalidations = 0;
    QObject::connect(&store, &CompanionPairingStore::invalidateUnlock, [&] { ++invalidations; });

    keychain.isReadOnly = true;
    auto lookupUnderWay = store.trustedRecord(phone);
    store.forgetAll();
    EXPECT_FALSE(finish(std::move(lookupUnderWay)));
    EXPECT_EQ(invalidations, 1);

    keychain.isReadOnly = false;
    CompanionPairingStore afterRestart(keychain, preferences, clock);
    EXPECT_FALSE(finish(afterRestart.trustedRecord(phone)));
    EXPECT_TRUE(finish(afterRestart.trust(watch, "token", true)));
    EXPECT_TRUE(trusts(watch));
    EXPECT_FALSE(trusts(phone));
}

TEST_F(PairingStore, ForgettingOvertakesAnApprovalThatIsBeingStored)
{
    auto storing = store.trust(phone, "token", true);
    store.forgetAll();
    EXPECT_FALSE(finish(std::move(storing)));
    EXPECT_FALSE(trusts(phone));
}

} // namespace
} // namespace dovan
