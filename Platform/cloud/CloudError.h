// What the cloud store throws.
#pragma once

#include "Platform/time/Clock.h"

namespace platform {

struct CloudError {
    enum class Code {
        networkFailure,
        /// The account's address leads to nowhere that a folder can be made.
        badContainer,
        serviceUnavailable,
        requestRateLimited,
        notAuthenticated,
        permissionFailure,
        unknownItem,
        /// The record is no longer the one that was fetched.
        serverRecordChanged,
        serverRejectedRequest,
        quotaExceeded,
        other,
    };

    Code code = Code::other;
    /// For people. It holds nothing that the server wrote.
    QString description;
    /// Zero unless the server asked for a pause.
    Duration retryAfter{};
};

} // namespace platform
