// pomelia-level-gen: writes a level file from difficulty parameters (or a hand-made layout) and keeps it
// only when the bot's figures land it where it is meant to be. For each layout (seed, seed + 1, …) it
// checks the file with pomelia-level-check and lets `pomelia-sim bot --runs` play it with ample moves;
// the move limit starts where the wanted share of those runs (--target) would have won, plus --spare
// moves of room for a learning player (the tutorial levels), then the star
// scores come from the bot's winning scores (first star at their 30th percentile, third at their 90th)
// and the final file is measured again, the limit moved by a tenth until the win rate lands in the band.
//
//   pomelia-level-gen --out FILE [--colours N] [--rows N] [--pets N] [--pet-rows A-B] [--shells N]
//                     [--unbreakables N] [--powerups N] [--lamps F/G/W/T] [--layout FILE] [--runs-of N]
//                     [--moves N]
//                     [--target RATE] [--spare N] [--seed S] [--runs K] [--jobs J] [--win-rate LO-HI]
//                     [--layouts N] [--sim PATH] [--check PATH] [--assets DIR]
//
// Exit codes: 0 a level was written, 1 no layout landed in the band, 2 bad arguments.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "level_gen.h"

namespace fs = std::filesystem;

namespace {

// Move-limit steps tried per layout before the next layout.
constexpr int kCalibrations = 8;
// The move limit of the first measurement, which finds how many moves the bot needs.
constexpr int kAmpleMoves = 150;
// With ample moves the bot must win this share of its runs, or the layout is given up.
constexpr double kAmpleWinRate = 0.9;

int Usage(const std::string& why) {
    std::fprintf(stderr, "pomelia-level-gen: %s\n", why.c_str());
    std::fprintf(stderr,
                 "usage: pomelia-level-gen --out FILE [--colours N] [--rows N] [--pets N] [--pet-rows A-B]\n"
                 "                         [--shells N] [--unbreakables N] [--powerups N] [--lamps F/G/W/T]\n"
                 "                         [--layout FILE] [--runs-of N] [--moves N] [--target RATE]\n"
                 "                         [--spare N] [--seed S] [--runs K] [--jobs J] [--win-rate LO-HI] "
                 "[--layouts N] [--sim PATH]\n"
                 "                         [--check PATH] [--assets DIR]\n");
    return 2;
}

// Runs `args` (no shell) with its output dropped; the exit code, or -1 when it did not exit.
int Run(std::vector<std::string> args) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct Measure {
    bool ok = false;
    double winRate = 0;
    int runs = 0;
    std::vector<double> winningScores;
    std::vector<int> winningMoves;
    int lowestGoalScore = 0;  // the lowest score a won run had when its goal completed
};

struct Tools {
    std::string sim, check, assets;
    int runs = 20, jobs = 1;
};

// The level checker on `level` alone: a folder of its own with the catalogue and the file as level 1.
bool Checks(const Tools& tools, const fs::path& work, const std::string& level) {
    const fs::path assets = work / "assets";
    std::error_code ec;
    fs::create_directories(assets / "Levels", ec);
    fs::copy_file(fs::path(tools.assets) / "LevelEditorBase.json", assets / "LevelEditorBase.json",
                  fs::copy_options::overwrite_existing, ec);
    fs::copy_file(level, assets / "Levels" / "1.txt", fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    return Run({tools.check, "--assets", assets.string(), "1"}) == 0;
}

Measure MeasureLevel(const Tools& tools, const fs::path& work, const std::string& level) {
    Measure m;
    const std::string json = (work / "measure.json").string();
    if (Run({tools.sim, "bot", "--level-file", level, "--runs", std::to_string(tools.runs), "--seed", "1",
             "--jobs", std::to_string(tools.jobs), "--json", json}) != 0)
        return m;
    std::ifstream in(json);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("runs") || !j["winRate"].is_number()) return m;
    m.winRate = j["winRate"].get<double>();
    for (const auto& r : j["runs"]) {
        ++m.runs;
        if (!r.value("won", false) || !r["score"].is_number() || !r["moves"].is_number_integer()) continue;
        m.winningScores.push_back(r["score"].get<double>());
        m.winningMoves.push_back(r["moves"].get<int>());
        const int goal =
            r.contains("goalScore") && r["goalScore"].is_number_integer() ? r["goalScore"].get<int>() : 0;
        if (m.winningMoves.size() == 1 || goal < m.lowestGoalScore) m.lowestGoalScore = goal;
    }
    m.ok = std::isfinite(m.winRate);
    return m;
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

bool ParseLamps(const std::string& text, std::array<int, 4>& lamps) {
    if (text.size() != 7) return false;
    for (size_t i = 0; i < 4; ++i) {
        const char c = text[i * 2];
        if ((c != '0' && c != '1') || (i < 3 && text[i * 2 + 1] != '/')) return false;
        lamps[i] = c - '0';
    }
    return true;
}

bool Write(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    levelgen::LevelParams p;
    Tools tools;
    tools.sim = POMELIA_SIM_PATH;
    tools.check = POMELIA_CHECK_PATH;
    tools.assets = POMELIA_ASSETS_DIR;
    std::string out;
    int seedInt = 1, layouts = 8;
    double low = 0.6, high = 1.0;
    double target = -1;
    int spare = 0;
    for (int i = 1; i < argc; i += 2) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return Usage(a + " needs a value");
        const std::string v = argv[i + 1];
        bool good = true;
        if (a == "--colours")
            good = pomelia::ParseWholeNumber(v, 2, 6, p.colours);
        else if (a == "--rows")
            good = pomelia::ParseWholeNumber(v, 1, 60, p.rows);
        else if (a == "--pets")
            good = pomelia::ParseWholeNumber(v, 1, 11, p.pets);
        else if (a == "--shells")
            good = pomelia::ParseWholeNumber(v, 0, 220, p.shells);
        else if (a == "--unbreakables")
            good = pomelia::ParseWholeNumber(v, 0, 220, p.unbreakables);
        else if (a == "--powerups")
            good = pomelia::ParseWholeNumber(v, 0, 220, p.powerups);
        else if (a == "--pet-rows") {
            const size_t dash = v.find('-');
            good =
                dash != std::string::npos && pomelia::ParseWholeNumber(v.substr(0, dash), 0, 59, p.petTop) &&
                pomelia::ParseWholeNumber(v.substr(dash + 1), 0, 59, p.petBottom) && p.petTop <= p.petBottom;
        } else if (a == "--lamps")
            good = ParseLamps(v, p.lamps);
        else if (a == "--runs-of")
            good = pomelia::ParseWholeNumber(v, 0, 15, p.runChance);
        else if (a == "--spare")
            good = pomelia::ParseWholeNumber(v, 0, 100, spare);
        else if (a == "--target")
            good = pomelia::ParseShare(v, target);
        else if (a == "--layout") {
            std::string text;
            if (!ReadFile(v, text)) return Usage("cannot read the layout " + v);
            if (auto why = levelgen::ParseLayout(text, p.layout)) return Usage(v + ": " + *why);
            p.rows = static_cast<int>(p.layout.size());
        } else if (a == "--moves")
            good = pomelia::ParseWholeNumber(v, 1, 999, p.moves);
        else if (a == "--seed")
            good = pomelia::ParseWholeNumber(v, 1, 1000000000, seedInt);
        else if (a == "--runs")
            good = pomelia::ParseWholeNumber(v, 5, 1000, tools.runs);
        else if (a == "--jobs")
            good = pomelia::ParseWholeNumber(v, 1, 64, tools.jobs);
        else if (a == "--layouts")
            good = pomelia::ParseWholeNumber(v, 1, 1000, layouts);
        else if (a == "--win-rate") {
            const size_t dash = v.find('-');
            good = dash != std::string::npos && pomelia::ParseShare(v.substr(0, dash), low) &&
                   pomelia::ParseShare(v.substr(dash + 1), high) && low <= high;
        } else if (a == "--out")
            out = v;
        else if (a == "--sim")
            tools.sim = v;
        else if (a == "--check")
            tools.check = v;
        else if (a == "--assets")
            tools.assets = v;
        else
            return Usage("unknown argument " + a);
        if (!good) return Usage("bad value for " + a + ": " + v);
    }
    if (out.empty()) return Usage("--out is needed");
    if (auto why = levelgen::CheckParams(p)) return Usage(*why);

    const fs::path work = fs::temp_directory_path() / fmt::format("pomelia-level-gen-{}", ::getpid());
    std::error_code ec;
    fs::create_directories(work, ec);
    const std::string trial = (work / "trial.txt").string();
    const int bound = levelgen::FirstStarBound(levelgen::BubbleCount(p));
    // While measuring, the first star is as low as it can be, so the goal is the pets alone.
    const levelgen::Stars provisional{10, 20, 30};
    if (target < 0) target = (low + high) / 2;
    if (target < low || target > high) return Usage("--target must lie in the --win-rate band");
    int result = 1;
    for (int layout = 0; layout < layouts && result != 0; ++layout) {
        const uint64_t seed = static_cast<uint64_t>(seedInt) + static_cast<uint64_t>(layout);
        const unsigned long long shown = seed;
        levelgen::LevelParams q = p;
        // First the bot plays with ample moves: how many it needs says where the limit lands.
        q.moves = std::max(p.moves, kAmpleMoves);
        if (!Write(trial, levelgen::LevelText(q, seed, provisional)) || !Checks(tools, work, trial)) {
            std::printf("layout %llu: the level checker refused it\n", shown);
            continue;
        }
        const Measure ample = MeasureLevel(tools, work, trial);
        const auto moves = levelgen::MovesForWinRate(ample.winningMoves, ample.runs, target);
        if (!ample.ok || ample.winRate < kAmpleWinRate || !moves) {
            std::printf("layout %llu: with %d moves the bot wins only %.2f\n", shown, q.moves, ample.winRate);
            continue;
        }
        q.moves = std::min(999, *moves + spare);
        for (int step = 0; step < kCalibrations; ++step) {
            if (!Write(trial, levelgen::LevelText(q, seed, provisional))) break;
            const Measure m = MeasureLevel(tools, work, trial);
            if (!m.ok) {
                std::printf("layout %llu: the bot could not measure it\n", shown);
                break;
            }
            // The first star is at most what every won run had when its pets were free, so the goal's
            // completion is the win.
            const auto stars =
                levelgen::StarsFromWinningScores(m.winningScores, std::min(bound, m.lowestGoalScore));
            if (!stars) {
                q.moves = std::min(999, q.moves + std::max(1, q.moves / 10));
                continue;
            }
            const std::string text = levelgen::LevelText(q, seed, *stars);
            if (!Write(trial, text) || !Checks(tools, work, trial)) break;
            // The real first star can hold a win back: the final file must still land in the band.
            const Measure final = MeasureLevel(tools, work, trial);
            std::printf("layout %llu, %d moves, stars %d/%d/%d: win rate %.2f\n", shown, q.moves, stars->one,
                        stars->two, stars->three, final.winRate);
            std::fflush(stdout);
            // Too hard: more moves; too easy: fewer. Each step moves by a tenth of the limit.
            const int delta = std::max(1, q.moves / 10);
            if (!final.ok || final.winRate < low) {
                if (q.moves >= 999) break;
                q.moves = std::min(999, q.moves + delta);
                continue;
            }
            if (final.winRate > high) {
                if (q.moves <= 1) break;
                q.moves = std::max(1, q.moves - delta);
                continue;
            }
            if (!Write(out, text)) {
                std::fprintf(stderr, "pomelia-level-gen: cannot write \"%s\"\n", out.c_str());
                result = 1;
                layout = layouts;
                break;
            }
            std::printf("wrote %s\n", out.c_str());
            result = 0;
            break;
        }
    }
    fs::remove_all(work, ec);
    return result;
}
