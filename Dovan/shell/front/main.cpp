// The `dovan` command. Scripts ask the two queries often and wait for them, so it answers those itself, without
// loading Qt, and hands every other command line to the application program.
#include "Dovan/shell/intents/Queries.h"
#include "Platform/resources/Layout.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc == 2) {
        if (const char* method = dovan::queryMethodNamed(argv[1]))
            return static_cast<int>(dovan::answerQuery(method));
    }
    // Only the kernel's word counts. The name that an unreadable link leaves is relative to the current folder, and
    // would run whatever that folder holds under the program's name.
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute()) {
        const std::string reason = error ? error.message() : "it names no absolute path";
        std::fprintf(stderr,
                     "dovan: cannot find the Dovan program: /proc/self/exe cannot be read (%s). Is /proc mounted?\n",
                     reason.c_str());
        return static_cast<int>(dovan::ExitStatus::failure);
    }
    const auto prefix = self.parent_path().parent_path();
    const std::string program = prefix / platform::applicationProgramPath;
    execv(program.c_str(), argv);
    std::fprintf(stderr, "dovan: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
    return static_cast<int>(dovan::ExitStatus::failure);
}
