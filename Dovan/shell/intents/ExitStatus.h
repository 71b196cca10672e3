// How a command ends, as its exit code.
#pragma once

namespace dovan {

enum class ExitStatus { success, failure, badUsage };

} // namespace dovan
