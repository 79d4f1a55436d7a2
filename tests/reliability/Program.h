// Runs a program of the build as a separate process, for the tests that kill
// it or feed it hostile files.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace program {

struct Outcome {
    int status = 0;       // as waitpid gives it
    bool hung = false;    // it outlived the time allowed and was killed
    bool killed() const;  // ended by SIGKILL
    bool exitedOk() const;
};

/// Runs `args` (args[0] the program's path) with `extraEnv` ("NAME=value") and ODEN_VERBOSE=1
/// added to this process's environment, its output and errors into `outPath`. Kills it with SIGKILL after
/// `killAfter` s (negative: never), or as hung after `hangAfter` s.
Outcome run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& outPath, double killAfter, double hangAfter);
/// As above, but kills it with SIGKILL as soon as `killNow` (asked about every 100 us while it
/// runs) returns true.
Outcome run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& outPath, const std::function<bool()>& killNow, double hangAfter);

/// The whole file as text ("" when missing).
std::string readText(const std::string& path);

}  // namespace program
