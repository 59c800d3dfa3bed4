// pomelia-sim bot: the command. Without --runs it plays one run and writes it as a script; with --runs it
// measures levels: every run in a child process of its own (the game keeps static state), up to --jobs at
// once, and reports each run and the summary, optionally as JSON.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot_stats.h"
#include "app/child_report.h"
#include "app/cli.h"
#include "app/sim_bot.h"
#include "engine/base/resources.h"

namespace pomelia {
namespace {

// The queue and the result table get one entry per run for the whole level range before the first
// child starts, so this also bounds how large they grow for each level.
constexpr int kMaxRuns = 10000;
// Each running child costs the parent a process and one open pipe end until Finish collects it.
constexpr int kMaxJobs = 64;
// The exit code of a measurement in which a level's win rate is below --min-win-rate.
constexpr int kTooHard = 5;

// Returns the exit code for bad arguments, so a caller can print and leave in one return
// statement. The other codes are 1 for a run or write that failed, 4 for a level that did not load
// and kTooHard.
int Usage(const std::string& why) {
    std::fprintf(stderr, "pomelia-sim bot: %s\n", why.c_str());
    std::fprintf(
        stderr,
        "usage: pomelia-sim bot --level N [--seed S] --out SCRIPT\n"
        "       pomelia-sim bot (--level N | --levels A-B) --runs K [--seed S] [--jobs J] [--json FILE]\n");
    return 2;
}

// "A-B" (or a single "A"): a range of level numbers, A no greater than B.
bool ParseLevelRange(const std::string& text, int& first, int& last) {
    // The first dash splits the text: "3-7" gives 3 and 7, "5" gives 5 and 5, and "7-3" is refused
    // by the final comparison. After a refusal the outputs may already be partly written, so the
    // caller must not use them.
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!ParseLevelNumber(text, first)) return false;
        last = first;
        return true;
    }
    return ParseLevelNumber(std::string_view(text).substr(0, dash), first) &&
           ParseLevelNumber(std::string_view(text).substr(dash + 1), last) && first <= last;
}

// One planned run and, once Start succeeds, the child that plays it. Until then pid and fd stay
// -1. A started job must go through Finish exactly once, which closes the pipe and reaps the
// process.
struct Job {
    int level = 0;
    // Counts from 0 within the level. It is added to the base seed and is also the index of the
    // run's slot in the results.
    int run = 0;
    uint64_t seed = 0;
    std::string file;
    pid_t pid = -1;
    int fd = -1;
};

// Writes the fields in exactly the order Decode extracts them, so a new field must be added to
// both. An empty end becomes "-", because a missing last word would make Decode reject the whole
// report. The end text must hold no spaces, since extraction stops at the first one.
std::string Encode(const BotRunResult& r) {
    return fmt::format("{} {} {} {} {} {} {} {:.6f} {} {}\n", r.won ? 1 : 0, r.moves, r.movesLeft, r.score,
                       r.goalScore, r.stars, r.pets, r.seconds, r.swaps, r.end.empty() ? "-" : r.end);
}

// An empty or cut-off report fails at the first field that is missing. The fields before it are
// already stored in r by then, so r counts only when this returns true.
bool Decode(const std::string& text, BotRunResult& r) {
    std::istringstream in(text);
    int won = 0;
    if (!(in >> won >> r.moves >> r.movesLeft >> r.score >> r.goalScore >> r.stars >> r.pets >> r.seconds >>
          r.swaps >> r.end))
        return false;
    r.won = won != 0;
    return true;
}

// Starts run `job` in a child process that writes its result to a pipe; false when it cannot start.
bool Start(Job& job) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    // Text still in the stdio buffers would be copied by fork and printed a second time when the
    // child flushes its own copy.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        std::vector<std::string> lines;
        // The script lines are dropped here, because a measurement needs only the result and that
        // is all that crosses the pipe.
        const std::string report = Encode(PlayBotLevel(job.level, job.file, job.seed, lines));
        WriteReportAndClose(fds[1], report);
        std::fflush(nullptr);
        _exit(0);  // the parent's state is the parent's to tear down
    }
    // A pipe signals end of file only when every write end is closed, so a copy kept open in the
    // parent would leave its reader waiting after the child has gone.
    close(fds[1]);
    job.pid = pid;
    job.fd = fds[0];
    return true;
}

// Reads what the child of `job` reported and waits for it; false when it crashed or reported nothing.
bool Finish(Job& job, BotRunResult& result, std::string& why) {
    // The report is read before the wait. A child whose output did not fit the pipe would block in
    // its write, and a parent already waiting for its exit would never empty it.
    const std::string report = ReadReportAndClose(job.fd);
    int status = 0;
    // A signal that interrupts the wait is no result, so the wait is repeated.
    while (waitpid(job.pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        why = WIFSIGNALED(status) ? fmt::format("crashed ({})", strsignal(WTERMSIG(status)))
                                  : fmt::format("exited with {}", WEXITSTATUS(status));
        return false;
    }
    // The exit code alone proves little: the child exits with 0 after its write whether or not the
    // report arrived, so the text must decode too.
    if (!Decode(report, result)) {
        why = "reported nothing";
        return false;
    }
    return true;
}

int Measure(int first, int last, const std::string& file, int runs, uint64_t seed, int jobs,
            const std::string& jsonPath, std::optional<double> minWinRate) {
    std::vector<Job> queue;
    // Every level plays the same seeds, which makes levels comparable. With levels 3 to 4, two
    // runs and seed 10 the queue is 3/10, 3/11, 4/10, 4/11.
    for (int level = first; level <= last; ++level)
        for (int run = 0; run < runs; ++run)
            queue.push_back({level, run, seed + static_cast<uint64_t>(run), file});
    std::map<int, std::vector<BotRunResult>> results;
    for (int level = first; level <= last; ++level) results[level].resize(static_cast<size_t>(runs));
    // Children are started in order and finished oldest first, so no pipe is left to fill.
    size_t next = 0, done = 0;
    // Holds indices into queue, oldest first. The queue no longer grows from here on, so the Job
    // references taken below stay valid.
    std::vector<size_t> running;
    bool failed = false;
    while (done < queue.size()) {
        while (!failed && next < queue.size() && running.size() < static_cast<size_t>(jobs)) {
            if (!Start(queue[next])) {
                std::fprintf(stderr, "pomelia-sim bot: a run could not start: %s\n", std::strerror(errno));
                failed = true;
                break;
            }
            running.push_back(next++);
        }
        // After a failure nothing new is started, but children already running are still collected
        // one per pass. The loop then ends here, with done still short of the queue's size.
        if (running.empty()) break;
        Job& job = queue[running.front()];
        running.erase(running.begin());
        std::string why;
        if (!Finish(job, results[job.level][static_cast<size_t>(job.run)], why)) {
            std::fprintf(stderr, "pomelia-sim bot: level %d, seed %llu %s\n", job.level,
                         static_cast<unsigned long long>(job.seed), why.c_str());
            failed = true;
        }
        ++done;
    }
    // One failed run discards the whole measurement, since unplayed runs would otherwise count in
    // the summary as default results.
    if (failed) {
        for (size_t i : running) {
            BotRunResult ignored;
            std::string why;
            Finish(queue[i], ignored, why);
        }
        return 1;
    }
    std::string json;
    int unloaded = 0;
    std::vector<std::string> belowRate;
    for (const auto& [level, list] : results) {
        // The map goes through levels in ascending order and unloaded is set only once, so the
        // message names the lowest level that did not load.
        for (const BotRunResult& r : list)
            if (r.end == kBotLoadFailed && !unloaded) unloaded = level;
        const double rate = Summarise(list).winRate;
        // A rate equal to the minimum passes. With a minimum of 0.5, 9 wins in 20 runs give 0.45
        // and are listed as 45 % below 50 %.
        if (minWinRate && rate < *minWinRate)
            belowRate.push_back(fmt::format("level {}{}: the bot won {:.0f} % of {} runs, below {:.0f} %",
                                            level, file.empty() ? "" : " (" + file + ")", rate * 100,
                                            list.size(), *minWinRate * 100));
        std::fputs(BotReportText(level, seed, list).c_str(), stdout);
        // The separator goes before each object except the first, so the array ends without a
        // trailing comma.
        if (!json.empty()) json += ",\n";
        json += BotReportJson(level, file, seed, list);
    }
    if (unloaded) {
        const std::string which = file.empty() ? fmt::format("level {}", unloaded) : "\"" + file + "\"";
        std::fprintf(stderr, "pomelia-sim bot: %s did not load\n", which.c_str());
        return 4;
    }
    if (!jsonPath.empty()) {
        std::ofstream out(jsonPath);
        // One level is its object; a range of levels is an array of them.
        out << (first == last ? json : "[\n" + json + "]\n");
        // Closing flushes the last buffered bytes, so the test below also catches a write that
        // fails only at the end.
        out.close();
        if (!out) {
            std::fprintf(stderr, "pomelia-sim bot: cannot write \"%s\"\n", jsonPath.c_str());
            return 1;
        }
    }
    // Printed after the JSON is written, so a level that is too hard still leaves its full report
    // behind.
    for (const std::string& line : belowRate) std::printf("TOO HARD %s\n", line.c_str());
    return belowRate.empty() ? 0 : kTooHard;
}

}  // namespace

int BotCommand(const std::vector<std::string>& args) {
    int first = 0, last = 0, runs = 0, jobs = 1, selectors = 0;
    uint64_t seed = 1;
    std::string out, json, file;
    std::optional<double> minWinRate;
    // Options and values come in pairs. With an even count, args[i + 1] exists in every pass of
    // the loop.
    if (args.size() % 2 != 0) return Usage("every option takes a value");
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& a = args[i];
        const std::string& v = args[i + 1];
        // Counts every selector, repeated ones too, because each overwrites first and last and the
        // final one would otherwise win silently.
        selectors += a == "--level" || a == "--levels" || a == "--level-file";
        if (a == "--level") {
            if (!ParseLevelNumber(v, first))
                return Usage(fmt::format("--level takes a level number from 1 to {}", kMaxLevelNumber));
            last = first;
        } else if (a == "--levels" && v == "all") {
            // Every packaged level, from 1 up to the first missing file.
            first = 1;
            last = 0;
            while (last < kMaxLevelNumber && eng::Resources::Exists("Levels/" + std::to_string(last + 1)))
                ++last;
            if (last < 1) return Usage("no packaged level");
        } else if (a == "--levels") {
            if (!ParseLevelRange(v, first, last))
                return Usage(fmt::format("--levels takes A-B, level numbers from 1 to {} with A <= B",
                                         kMaxLevelNumber));
        } else if (a == "--level-file") {
            if (!std::filesystem::is_regular_file(v)) return Usage("no level file \"" + v + "\"");
            file = std::filesystem::absolute(v).string();
            first = last = 1;
        } else if (a == "--seed") {
            if (!ParseSeed(v, seed))
                return Usage("--seed takes a whole number from 1 to 18446744073709551615");
        } else if (a == "--runs") {
            if (!ParseWholeNumber(v, 1, kMaxRuns, runs))
                return Usage(fmt::format("--runs takes 1 to {}", kMaxRuns));
        } else if (a == "--jobs") {
            if (!ParseWholeNumber(v, 1, kMaxJobs, jobs))
                return Usage(fmt::format("--jobs takes 1 to {}", kMaxJobs));
        } else if (a == "--out") {
            out = v;
        } else if (a == "--min-win-rate") {
            double rate = 0;
            if (!ParseShare(v, rate)) return Usage("--min-win-rate takes a share from 0 to 1");
            minWinRate = rate;
        } else if (a == "--json") {
            json = v;
        } else {
            return Usage("unknown argument " + a);
        }
    }
    if (selectors != 1) return Usage("give one of --level, --levels and --level-file");
    if (runs > 0) {
        if (!out.empty()) return Usage("--out writes a single run: leave out --runs");
        // Run i plays with seed S + i: the seeds of all runs must be valid seeds.
        if (seed > UINT64_MAX - static_cast<uint64_t>(runs - 1))
            return Usage("--seed plus --runs passes 2^64 - 1");
        return Measure(first, last, file, runs, seed, jobs, json, minWinRate);
    }
    // Options that only a measurement uses are refused rather than ignored. An explicit --jobs 1
    // equals the default and passes.
    if (out.empty() || first != last || !json.empty() || jobs != 1 || minWinRate)
        return Usage("without --runs the bot plays one level once and needs --out");
    std::vector<std::string> lines;
    const BotRunResult r = PlayBotLevel(first, file, seed, lines);
    if (r.end == kBotLoadFailed) {
        std::fprintf(stderr, "pomelia-sim bot: the level did not load\n");
        return 4;
    }
    std::ofstream f(out);
    for (const auto& l : lines) f << l << "\n";
    f.close();
    std::fprintf(stderr, "pomelia-sim bot: %d shots, ended in %s, score %d\n", r.moves, r.end.c_str(),
                 r.score);
    // The code tells whether the script was written, not how the level went: a lost level also
    // returns 0.
    return f ? 0 : 1;
}

}  // namespace pomelia
