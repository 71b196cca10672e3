/*
 * Finds the bus method for a command's word, asks the running instance for its answer and prints
 * that for scripts to read.
 */
#include "Dovan/shell/intents/Queries.h"

#include "Platform/instance/InstanceQuery.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

namespace dovan {

const char* queryMethodNamed(const char* command)
{
    constexpr std::array queries{std::pair{"get-state", getStateMethod},
                                 std::pair{"get-remaining", getRemainingTimeMethod}};
    for (const auto& [name, method] : queries) {
        if (std::strcmp(command, name) == 0)
            return method;
    }
    return nullptr;
}

ExitStatus answerQuery(const char* method)
{
    using Kind = platform::InstanceAnswer::Kind;
    const auto answer = platform::askInstance(method);
    // Only this kind fails, with its text on stderr to keep stdout for answers. With no answer to
    // print, "unavailable" still ends in success, so a script must read the output.
    if (answer.kind == Kind::failed) {
        std::fprintf(stderr, "dovan: %s\n", answer.text.c_str());
        return ExitStatus::failure;
    }
    std::printf("%s\n", answer.kind == Kind::answered ? answer.text.c_str() : unavailableAnswer);
    return ExitStatus::success;
}

} // namespace dovan
