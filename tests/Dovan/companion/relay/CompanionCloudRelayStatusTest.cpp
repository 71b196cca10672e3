/*
 * Checks the relay's back-off and the wording of its status. The back-off tests chain waits
 * through one helper, so each expected list is the history of a run of failures. The text tests
 * turn error codes and account states into reasons and put one into a full status message.
 */
#include "Dovan/companion/relay/CompanionCloudRelayStatus.h"

#include <gtest/gtest.h>

using namespace dovan;
using namespace std::chrono_literals;
using platform::CloudError;
using Code = CloudError::Code;

namespace {

// Each wait is fed back in as the interval for the next failure, so the order of the failures
// matters.
std::vector<platform::Duration> waits(platform::Duration interval, const std::vector<CloudError>& failures,
                                      platform::Duration longest = 120s)
{
    std::vector<platform::Duration> result;
    platform::Duration backOff = interval;
    for (const auto& failure : failures)
        result.push_back(backOff = nextRelayBackOff(backOff, failure, longest));
    return result;
}

TEST(RelayBackOff, DoublesUpToTwoMinutesUnlessTheServerAsksForLonger)
{
    const CloudError plain{Code::networkFailure, "down"};
    const CloudError pause{Code::serviceUnavailable, "busy", 300s};
    using Waits = std::vector<platform::Duration>;
    EXPECT_EQ(waits(50s, {plain, plain, plain}), (Waits{100s, 120s, 120s}));
    EXPECT_EQ(waits(8s, {plain, plain, plain, plain}), (Waits{16s, 32s, 64s, 120s}));
    // The server's 300 s passes the 120 s cap, but the next plain failure doubles it to 600 s and
    // is cut back to 120 s.
    EXPECT_EQ(waits(50s, {pause, plain}), (Waits{300s, 120s}));
    // A request for 3 s is shorter than the doubled 16 s, so it does not shorten the wait.
    EXPECT_EQ(waits(8s, {CloudError{Code::requestRateLimited, "slow", 3s}}), Waits{16s});
    // The mailbox is looked at often enough that no command expires unseen.
    EXPECT_EQ(waits(8s, {plain, plain, plain}, longestMailboxBackOff), (Waits{15s, 15s, 15s}));
}

TEST(RelayStatusText, NamesTheReason)
{
    EXPECT_EQ(RelayStatus().message(), "Cloud relay is off");
    EXPECT_EQ(RelayStatus{RelayStatus::Kind::checking}.message(), "Checking the WebDAV account…");
    EXPECT_EQ(RelayStatus::unavailable(relayErrorReason({Code::notAuthenticated, "401"})).message(),
              "Cloud relay unavailable: the WebDAV server did not accept the password: sign in again with \"dovan "
              "cloud sign-in ADDRESS USER\" in a terminal");
    EXPECT_EQ(relayAccountReason(platform::CloudAccountStatus::noAccount),
              "sign in to the same WebDAV account on both devices: here, with \"dovan cloud sign-in ADDRESS USER\" in "
              "a terminal");
    EXPECT_EQ(relayAccountReason(platform::CloudAccountStatus::available), std::nullopt);

    const std::pair<Code, QString> reasons[] = {
        {Code::networkFailure, "the network is unavailable"},
        {Code::requestRateLimited, "the WebDAV server is temporarily unavailable"},
        {Code::serviceUnavailable, "the WebDAV server is temporarily unavailable"},
        {Code::permissionFailure, "this WebDAV account cannot access the relay"},
        {Code::quotaExceeded, "The account's storage is full."},
    };
    // Every code comes with the same server text, yet just quotaExceeded lets it through; the
    // others replace it with fixed wording.
    for (const auto& [code, reason] : reasons)
        EXPECT_EQ(relayErrorReason({code, "The account's storage is full."}), reason);
}

} // namespace
