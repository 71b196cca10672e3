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
    std::error_code error;
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    const std::string program = prefix / platform::applicationProgramPath;
    execv(program.c_str(), argv);
    std::fprintf(stderr, "dovan: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
    return static_cast<int>(dovan::ExitStatus::failure);
}
