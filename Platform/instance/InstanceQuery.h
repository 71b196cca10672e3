// One question to the running Dovan, asked through libdbus alone, so that a command that only asks loads no Qt.
#pragma once

#include <string>

namespace platform {

struct InstanceAnswer {
    enum class Kind { answered, notRunning, failed };

    Kind kind = Kind::answered;
    /// The answer, or why there is none.
    std::string text;
};

/// Calls one of Dovan's own methods that takes no arguments and answers a text. Starts nothing.
InstanceAnswer askInstance(const char* method);

} // namespace platform
