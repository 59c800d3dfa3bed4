#pragma once
// Runs the headless tool as a separate process, as a player of scripts would: no shell involved.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace test {

// Starts pomelia-sim with `args` and returns its process id without waiting, or -1 when it could not start.
// With `quiet`, its output is dropped. With `dir`, it runs in that folder (a script's relative dump paths
// land there).
inline pid_t StartSim(std::vector<std::string> args, bool quiet = false, const std::string& dir = "") {
    args.insert(args.begin(), POMELIA_SIM_PATH);
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
    if (quiet) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Runs pomelia-sim with `args` (as StartSim) and returns its exit code, or -1 when it could not run or
// did not exit.
inline int Sim(std::vector<std::string> args, bool quiet = false, const std::string& dir = "") {
    pid_t pid = StartSim(std::move(args), quiet, dir);
    if (pid < 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace test
