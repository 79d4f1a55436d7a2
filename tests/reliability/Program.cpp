/*
 * Starts a child program with its output going to a file, then polls until it ends, is to be
 * killed or runs too long. The timed run() only wraps its limit in a test and hands it to the
 * other run(), which does the work. The raw wait status lands in an Outcome, whose methods tell a
 * planned kill from a clean exit and from a hang.
 */
#include "Program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace program {

bool Outcome::killed() const {
    return !hung && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool Outcome::exitedOk() const {
    return !hung && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Outcome run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& outPath, double killAfter, double hangAfter) {
    const auto start = std::chrono::steady_clock::now();
    return run(args, extraEnv, outPath, [&] {
        // A negative killAfter never kills; 0 kills at the first poll that finds the child still
        // running.
        return killAfter >= 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= killAfter;
    }, hangAfter);
}

Outcome run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& outPath, const std::function<bool()>& killNow, double hangAfter) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back("ODEN_VERBOSE=1");   // oden says every log line, which the tests read
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    // These pointers lead into the strings of `args` and `env`, so neither may change before the
    // spawn.
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, so that errors go to the same file as normal output.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    Outcome outcome;
    // No PATH search is done, so args[0] must be a path to the program.
    const int spawned = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        outcome.status = -1;
        return outcome;
    }
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Asked before the kill test, so a child that has already ended keeps its own status.
        if (waitpid(pid, &outcome.status, WNOHANG) == pid) return outcome;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (killNow() || elapsed >= hangAfter) {
            kill(pid, SIGKILL);
            // Waits for the killed child, so that no zombie is left.
            waitpid(pid, &outcome.status, 0);
            // If both limits are reached at the same poll, the hang wins and killed() is false.
            outcome.hung = elapsed >= hangAfter;
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

std::string readText(const std::string& path) {
    // A file that can't be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace program
