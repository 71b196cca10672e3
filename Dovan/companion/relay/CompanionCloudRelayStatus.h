// What the cloud relay tells the settings window about itself, and how long it waits after a failure.
#pragma once

#include "Platform/cloud/CloudDatabase.h"

#include <QString>

namespace dovan {

struct RelayStatus {
    enum class Kind { disabled, checking, ready, unavailable };

    Kind kind = Kind::disabled;
    /// Only for `unavailable`.
    QString reason;

    static RelayStatus unavailable(QString reason) { return {Kind::unavailable, std::move(reason)}; }

    bool isReady() const { return kind == Kind::ready; }
    QString message() const;

    bool operator==(const RelayStatus&) const = default;
};

/// Why the relay cannot run on an account in that state; nothing when it can.
std::optional<QString> relayAccountReason(platform::CloudAccountStatus status);
/// The reason that the settings window shows for a failure of the cloud store.
QString relayErrorReason(const platform::CloudError& error);

/// The longest wait between two looks at the mailbox after failures: half a command's life, so that a command left as
/// soon as the server is back meets a look before it expires, and even while the server fails, one that lives its
/// whole time meets two.
inline constexpr platform::Duration longestMailboxBackOff = std::chrono::seconds(15);

/// The wait after a failure, given the wait after the failure before it (or the loop's interval): twice that, up to
/// the longest (two minutes unless said otherwise), unless the server asked for a longer pause.
platform::Duration nextRelayBackOff(platform::Duration backOff, const platform::CloudError& error,
                                    platform::Duration longest = std::chrono::minutes(2));

} // namespace dovan
