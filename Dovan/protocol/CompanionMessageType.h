// The kinds of message that Dovan and its companions exchange.
#pragma once

#include <array>

namespace dovan {

enum class CompanionMessageType {
    statusSnapshot,
    statusRequest,
    commandRequest,
    commandResult,
    pairingRequest,
    pairingResponse,
    heartbeat,
};

constexpr auto rawValues(CompanionMessageType)
{
    return std::array{"statusSnapshot", "statusRequest",   "commandRequest", "commandResult",
                      "pairingRequest", "pairingResponse", "heartbeat"};
}

} // namespace dovan
