// Runs the built program as a user would, from a shell, and collects what it says.
#pragma once

#include "assets_under_test.h"

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct RunResult {
    int exitCode = -1;
    std::string output;   // stdout and stderr
};

/// Runs oden with the arguments (already quoted where needed), after an optional `env` prefix,
/// in `workingDirectory` when one is given. It says every log line (ODEN_VERBOSE), which the
/// tests read.
inline RunResult runOden(const std::string& arguments, const std::string& environment = "",
                         const std::string& workingDirectory = "") {
    RunResult run;
    std::string command = "ODEN_VERBOSE=1 " + environment + " '" + ODEN_EXE + "' " + arguments + " 2>&1";
    if (!workingDirectory.empty()) command = "cd '" + workingDirectory + "' && " + command;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
