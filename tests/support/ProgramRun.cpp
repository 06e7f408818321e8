/*
 * Runs a built program through the shell and gathers what it prints and its exit status. If the
 * pipe cannot be opened, the result keeps status -1 and empty output.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace testing_support {

ProgramRun ProgramRun::Of(const std::string& program, const std::string& arguments) {
    const std::string command = std::string(DRAVENTA_BINARY_DIR) + "/" + program + " " + arguments;
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n;
    // Output is drained before pclose waits, so a program that fills the pipe is not left blocked.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testing_support
