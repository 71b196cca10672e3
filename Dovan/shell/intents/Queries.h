// The two queries, answered by the running Dovan. They start nothing, and need no Qt, so scripts get them quickly.
#pragma once

#include "Dovan/shell/intents/ExitStatus.h"

namespace dovan {

/// The running Dovan's methods that answer them.
inline constexpr auto getStateMethod = "GetState";
inline constexpr auto getRemainingTimeMethod = "GetRemainingTime";
/// Why the computer may sleep although Dovan is on: empty while it is off, or while every hold is granted.
inline constexpr auto getSleepRefusalMethod = "GetSleepRefusal";

/// What a query answers while Dovan is not running.
inline constexpr auto unavailableAnswer = "unavailable";

/// The method that answers the command ("get-state" or "get-remaining"); null for any other word.
const char* queryMethodNamed(const char* command);

/// Prints the running Dovan's answer, or "unavailable" when none runs.
ExitStatus answerQuery(const char* method);

} // namespace dovan
