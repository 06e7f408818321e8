#pragma once

#include <string>

namespace testing_support {

/// What a program run printed and how it ended.
struct ProgramRun {
    /// The exit status (-1 when it did not exit normally).
    int status = -1;
    /// Standard output (and standard error when the command sends it there).
    std::string output;

    /// Runs one of the built programs ("apps/draventa-sim/draventa-sim") with arguments and
    /// redirections in a shell.
    static ProgramRun Of(const std::string& program, const std::string& arguments);
};

}  // namespace testing_support
