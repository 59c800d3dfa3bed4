// pomelia-sim soak: the command. Every session runs in a child process forked from this one before any
// game state exists, so each starts as fresh as `run` does and a crash is caught and reported too.

#include "app/sim_soak.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/child_report.h"
#include "app/cli.h"
#include "engine/base/resources.h"

namespace pomelia {
namespace {

// Game seconds for each level, not for the run as a whole.
constexpr double kDefaultSeconds = 600;
// Budgets shorter than this leave a session no time to reach its first shot.
constexpr double kMinSeconds = 1;
// The replay's own time limit: the session's time plus room for its last turn.
constexpr double kReplaySlack = 120;
// LevelKey hashes this name into the session seeds, so renaming the file changes which sessions
// the tall level gets.
constexpr const char* kTallLevelName = "soak-70-rows.txt";

int Usage(const std::string& why) {
    std::fprintf(stderr, "pomelia-sim soak: %s\n", why.c_str());
    std::fprintf(stderr,
                 "usage: pomelia-sim soak [--level N]... [--level-file PATH]... [--seconds T] [--seed S]\n"
                 "                        [--out DIR] [--keep-scripts]\n"
                 "  Without --level or --level-file: every packaged level and a generated 70-row level.\n");
    return 2;
}

// A number for `level` that does not depend on the other levels of the run: its number, or for a level
// file a hash (FNV-1a) of its file name, so `--level 4` alone replays the sessions of a run of all levels.
uint64_t LevelKey(const SoakLevel& level) {
    // Level files all carry number 1, so the number could not tell them apart. Only the file name
    // is hashed, so the same file gives the same seeds from any folder.
    if (level.file.empty()) return static_cast<uint64_t>(level.number);
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : std::filesystem::path(level.file).filename().string())
        h = (h ^ c) * 0x100000001B3ull;
    return h;
}

// A seed of its own for session `attempt` of `level`, never 0.
uint64_t SessionSeed(uint64_t seed, const SoakLevel& level, int attempt) {
    // Unsigned arithmetic wraps, so overflow is well defined here. Level and attempt have separate
    // multipliers, so that a step in one is not simply undone by a step in the other.
    uint64_t z = seed * 0x9E3779B97F4A7C15ull + (LevelKey(level) + 1) * 0xD1B54A32D192ED03ull +
                 static_cast<uint64_t>(attempt + 1) * 0xBF58476D1CE4E5B9ull;
    // The shifts and the multiplication spread each input bit, so neighbouring attempts get seeds
    // that look unrelated.
    z = (z ^ (z >> 30)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // `--seed` accepts numbers from 1, so a seed of 0 could not be replayed.
    return z ? z : 1;
}

std::string LevelLabel(const SoakLevel& level) {
    return level.file.empty() ? fmt::format("level {}", level.number) : level.file;
}

// Seed, start time and boosts must match those the session ran with, or the replay drifts from the
// script. The limit is rounded to whole seconds: a session of 431.2 s gives 551.
std::string ReplayCommand(const SoakLevel& level, uint64_t seed, double seconds, const std::string& script) {
    const std::string which = level.file.empty() ? fmt::format("--level {}", level.number)
                                                 : fmt::format("--level-file {}", level.file);
    return fmt::format("pomelia-sim run {} --seed {} --now {} --boosts {} --max-seconds {:.0f} --input {}",
                       which, seed, kSoakNow, kSoakBoosts, seconds + kReplaySlack, script);
}

// Runs one session in a child process; the child writes its result to a pipe as
// "seconds shots actions end\nfailure".
SoakSessionResult RunInChild(const SoakLevel& level, uint64_t seed, double budget,
                             const std::string& scriptPath) {
    SoakSessionResult result;
    int fds[2];
    if (pipe(fds) != 0) {
        result.failure = fmt::format("no pipe for the session: {}", std::strerror(errno));
        return result;
    }
    // The child inherits a copy of unflushed output and flushes its own streams before it exits,
    // so text still buffered here would be printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        result.failure = fmt::format("the session could not start: {}", std::strerror(errno));
        return result;
    }
    if (pid == 0) {
        close(fds[0]);
        std::ofstream script(scriptPath);
        SoakSessionResult r;
        if (!script)
            r.failure = "the script file could not be written";
        else
            r = RunSoakSession(level, seed, budget, script);
        // An empty `end` is sent as "-", because the parent reads words split at blanks and would
        // otherwise take the first word of the failure as the state. The failure comes last since
        // it may hold spaces and line breaks.
        const std::string report = fmt::format("{:.6f} {} {} {}\n{}", r.seconds, r.shots, r.actions,
                                               r.end.empty() ? "-" : r.end, r.failure);
        WriteReportAndClose(fds[1], report);
        // _exit does not flush stdio buffers, so whatever the session printed has to go out here.
        std::fflush(nullptr);
        _exit(0);  // the parent's state is the parent's to tear down
    }
    // A pipe signals its end only when every write end is closed, so the parent's own copy has to
    // go before it reads.
    close(fds[1]);
    // Read before waiting: a child whose report overfills the pipe blocks until someone reads, and
    // a parent already in waitpid would never do so.
    const std::string report = ReadReportAndClose(fds[0]);
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so that case alone is tried
    // again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The child exits with 0 even when a check failed, since the failure travels in the report.
    // Any other status means it ended before reaching that point.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.failure = WIFSIGNALED(status)
                             ? fmt::format("the session crashed ({})", strsignal(WTERMSIG(status)))
                             : fmt::format("the session exited with {}", WEXITSTATUS(status));
        return result;
    }
    std::istringstream in(report);
    std::string end;
    if (!(in >> result.seconds >> result.shots >> result.actions >> end)) {
        result.failure = "the session reported nothing";
        return result;
    }
    result.end = end == "-" ? "" : end;
    // Skips the newline after `end`. With '\0' as the delimiter the rest is read across line
    // breaks, and an empty rest leaves `failure` empty, which means success.
    in.get();
    std::getline(in, result.failure, '\0');
    return result;
}

}  // namespace

// Levels run one after another, one child at a time. A failure ends only its own level; the others
// still get their full budget, and the exit code reports the failure at the end.
int SoakCommand(const std::vector<std::string>& args) {
    std::vector<SoakLevel> levels;
    double seconds = kDefaultSeconds;
    uint64_t seed = 1;
    std::string outDir = ".";
    bool keepScripts = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The one flag without a value is handled first; the arguments below take the next word as
        // theirs.
        if (a == "--keep-scripts") {
            keepScripts = true;
            continue;
        }
        if (i + 1 >= args.size()) return Usage(a + " needs a value");
        const std::string& v = args[++i];
        if (a == "--level") {
            int n = 0;
            if (!ParseLevelNumber(v, n))
                return Usage(fmt::format("--level takes a level number from 1 to {}", kMaxLevelNumber));
            levels.push_back({n, ""});
        } else if (a == "--level-file") {
            if (!std::filesystem::is_regular_file(v)) return Usage("no level file \"" + v + "\"");
            // The absolute path keeps the printed replay command valid from any working directory.
            levels.push_back({1, std::filesystem::absolute(v).string()});
        } else if (a == "--seconds") {
            if (!ParseSeconds(v, seconds) || seconds < kMinSeconds)
                return Usage(fmt::format("--seconds takes game seconds per level from {} to {}", kMinSeconds,
                                         kMaxToolSeconds));
        } else if (a == "--seed") {
            if (!ParseSeed(v, seed))
                return Usage("--seed takes a whole number from 1 to 18446744073709551615");
        } else if (a == "--out") {
            outDir = v;
        } else {
            return Usage("unknown argument " + a);
        }
    }
    // With an error code create_directories does not throw; the test below decides, so a folder
    // that already exists is accepted.
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (!std::filesystem::is_directory(outDir))
        return Usage("cannot use \"" + outDir + "\" as the output folder");
    outDir = std::filesystem::absolute(outDir).string();
    if (levels.empty()) {
        // Packaged levels are found by trying numbers from 1 upwards, and the first missing one
        // ends the search, so they have to be numbered without gaps.
        for (int n = 1; n <= kMaxLevelNumber && eng::Resources::Exists("Levels/" + std::to_string(n)); ++n)
            levels.push_back({n, ""});
        const std::string tall = (std::filesystem::path(outDir) / kTallLevelName).string();
        std::ofstream(tall) << TallSoakLevelText();
        levels.push_back({1, tall});
    }

    int failures = 0;
    for (const SoakLevel& level : levels) {
        double used = 0;
        int sessions = 0, shots = 0, actions = 0, won = 0, lost = 0, failed = 0;
        // Each session gets what is left of the budget: if the first of 600 s uses 250, the next
        // is given 350. The attempt number gives each one a different seed.
        for (int attempt = 0; used < seconds; ++attempt) {
            const uint64_t sessionSeed = SessionSeed(seed, level, attempt);
            const std::string script =
                (std::filesystem::path(outDir) /
                 fmt::format("soak-{}-seed{}.txt",
                             level.file.empty() ? std::to_string(level.number)
                                                : std::filesystem::path(level.file).stem().string(),
                             sessionSeed))
                    .string();
            const SoakSessionResult r = RunInChild(level, sessionSeed, seconds - used, script);
            ++sessions;
            shots += r.shots;
            actions += r.actions;
            // The comparisons add 0 or 1. A session whose budget ran out has an empty `end` and
            // counts as neither won nor lost.
            won += r.end == "WinMenu";
            lost += r.end == "PreFailed" || r.end == "GameOver";
            used += r.seconds;
            // The break below leaves before the script is removed, so a failing session's script
            // stays on disk for the replay even without --keep-scripts.
            if (!r.failure.empty()) {
                ++failed;
                std::printf("FAILED %s, seed %llu: %s\n  script: %s\n  replay: %s\n",
                            LevelLabel(level).c_str(), static_cast<unsigned long long>(sessionSeed),
                            r.failure.c_str(), script.c_str(),
                            ReplayCommand(level, sessionSeed, r.seconds, script).c_str());
                break;  // the rest of this level's budget would start from the same fault
            }
            if (!keepScripts) std::filesystem::remove(script, ec);
            // A session that used no game time leaves `used` as it was, and the loop could then go
            // on for ever.
            if (r.seconds <= 0) break;
        }
        // The first failure ends a level's loop, so `failed` is 0 or 1 and `failures` counts
        // levels.
        failures += failed;
        std::printf("%s: %d sessions, %.0f game s, %d shots, %d other presses, %d won, %d lost, %s\n",
                    LevelLabel(level).c_str(), sessions, used, shots, actions, won, lost,
                    failed ? "FAILED" : "every check held");
        // Shows each level's result as soon as it is known, even when the output goes to a file or
        // a pipe.
        std::fflush(stdout);
    }
    std::printf("pomelia-sim soak: seed %llu, %zu levels, %.0f game s each: %s\n",
                static_cast<unsigned long long>(seed), levels.size(), seconds,
                failures ? fmt::format("{} failed", failures).c_str() : "every check held");
    return failures ? 1 : 0;
}

}  // namespace pomelia
