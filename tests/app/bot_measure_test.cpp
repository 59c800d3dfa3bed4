// pomelia-sim bot --runs, run as a separate process: the JSON it writes for a small fixture level, the
// same figures for the same seed whatever the number of jobs, and command lines it refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include "sim_process.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

int Sim(std::vector<std::string> args) {
    return test::Sim(std::move(args), true);
}

// Three colours in easy bands, two pets and 30 moves: a level the bot wins.
constexpr const char* kFixtureLevel =
    "MODE 2\n"
    "SIZE 11/6\n"
    "LIMIT 0/30\n"
    "COLOR LIMIT 3\n"
    "STARS 300/900/1500\n"
    "POWERUPS 0/0/0/0\n"
    "1 1 1 1 3 3 3 3 5 5 5\n"
    "1 1 1 3 3 3 3 5 5 5 5\n"
    "3 3 3 5 5 5 5 1 1 1 1\n"
    "3 3 5 5 5 5 1 1 1 1 3\n"
    "5 5 5 1 1 1 1 3 3 3 3\n"
    "5 9 5 0 1 1 0 3 13 3 3\n";

// The same board with a single move and pets far apart: no run frees them all.
constexpr const char* kHopelessLevel =
    "MODE 2\n"
    "SIZE 11/16\n"
    "LIMIT 0/1\n"
    "COLOR LIMIT 3\n"
    "STARS 300/900/1500\n"
    "POWERUPS 0/0/0/0\n"
    "1 3 5 1 3 5 1 3 5 1 3\n"
    "3 5 1 3 5 1 3 5 1 3 5\n"
    "5 1 3 5 1 3 5 1 3 5 1\n"
    "1 3 5 1 3 5 1 3 5 1 3\n"
    "9 5 1 3 5 13 3 5 1 3 11\n"
    "5 1 3 5 1 3 5 1 3 5 1\n";

class BotMeasure : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name make the folder unique, so tests run in parallel
        // processes do not overwrite each other's files.
        base_ = std::filesystem::temp_directory_path() /
                ("pomelia-botmeasure-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by a run that died could still be here with old
        // reports in it.
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the simulator process opens it.
        std::ofstream(Path("fixture.txt")) << kFixtureLevel;
    }
    void TearDown() override { std::filesystem::remove_all(base_); }
    std::string Path(const std::string& name) const { return (base_ / name).string(); }
    nlohmann::json Read(const std::string& name) const {
        std::ifstream in(Path(name));
        // With exceptions turned off, a missing or malformed report gives a discarded value
        // instead of throwing. Tests check is_discarded before they rely on the contents.
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::filesystem::path base_;
};

// Uses two jobs for four runs, then checks each run's figures against the level's limits and
// recounts the wins to compare with the summary.
TEST_F(BotMeasure, TheJsonHoldsEveryRunsFiguresAndASummaryThatAgreesWithThem) {
    ASSERT_EQ(Sim({"bot", "--level-file", Path("fixture.txt"), "--runs", "4", "--seed", "3", "--jobs", "2",
                   "--json", Path("out.json")}),
              0);
    const nlohmann::json j = Read("out.json");
    ASSERT_FALSE(j.is_discarded());
    // The fixture comes from a file and no level number is given on the command line; the report
    // is expected to call it level 1.
    EXPECT_EQ(j["level"], 1);
    ASSERT_EQ(j["runs"].size(), 4u);
    int wins = 0;
    for (const auto& r : j["runs"]) {
        ASSERT_TRUE(r["won"].is_boolean());
        const int moves = r["moves"], left = r["movesLeft"], stars = r["stars"], pets = r["pets"];
        EXPECT_GE(moves, 1);
        // A sum below 30 is allowed, so only the upper bound is checked.
        EXPECT_LE(moves + left, 30) << "moves used and left never exceed the level's 30";
        EXPECT_GE(r["score"].get<int>(), 0);
        // The score when play ended, before a win sequence turns the moves left into points.
        EXPECT_GE(r["goalScore"].get<int>(), 0);
        // The final score can only add to the score at the end of play, so equality is fine for a
        // loss or for a win with no moves left.
        EXPECT_LE(r["goalScore"].get<int>(), r["score"].get<int>());
        EXPECT_TRUE(stars >= 0 && stars <= 3);
        EXPECT_TRUE(pets >= 0 && pets <= 2);
        EXPECT_GT(r["seconds"].get<double>(), 0);
        if (r["won"]) {
            ++wins;
            EXPECT_EQ(pets, 2) << "a won pet level has freed every pet";
            EXPECT_GE(stars, 1) << "the first star is reached when the goal completes on this level";
            EXPECT_GT(r["goalScore"].get<int>(), 0) << "the pets were freed by bursting";
            // The strict comparison holds only when moves were left to turn into points.
            if (left > 0) {
                EXPECT_LT(r["goalScore"].get<int>(), r["score"].get<int>()) << "moves left pay";
            }
            EXPECT_EQ(r["end"], "WinMenu");
        }
    }
    // One loss in four is tolerated, so a small change in the bot's play does not break the test.
    // The exact rate is then checked from the counted wins: three wins must give 0.75.
    EXPECT_GE(wins, 3) << "the bot wins this easy level";
    EXPECT_DOUBLE_EQ(j["winRate"].get<double>(), wins / 4.0);
    EXPECT_EQ(j["wins"], wins);
    // Checks the order of the percentiles only; their exact values are covered by the summary
    // tests.
    EXPECT_TRUE(j["scorePercentiles"]["p10"].get<double>() <= j["scorePercentiles"]["p90"].get<double>());
}

// Run n of a batch plays with the base seed plus n - 1, so seed 11 with three runs uses 11, 12 and
// 13. That lets any run of a batch be replayed alone.
TEST_F(BotMeasure, ASeedGivesTheSameFiguresWhateverTheJobsAndRunOneIsTheSingleRunOfItsSeed) {
    ASSERT_EQ(Sim({"bot", "--level", "2", "--runs", "3", "--seed", "11", "--json", Path("a.json")}), 0);
    ASSERT_EQ(
        Sim({"bot", "--level", "2", "--runs", "3", "--seed", "11", "--jobs", "3", "--json", Path("b.json")}),
        0);
    ASSERT_EQ(Sim({"bot", "--level", "2", "--runs", "1", "--seed", "12", "--json", Path("c.json")}), 0);
    const nlohmann::json a = Read("a.json"), b = Read("b.json"), c = Read("c.json");
    // Compares the run arrays whole, order and "seconds" included. Results must therefore be
    // listed by run, not by which job finished first, and the time must not depend on the
    // machine's speed.
    ASSERT_FALSE(a.is_discarded());
    EXPECT_EQ(a["runs"], b["runs"]);
    // Index 1 is the second run, seed 11 + 1 = 12, which is the seed the single run was given.
    EXPECT_EQ(a["runs"][1], c["runs"][0]) << "run 2 of seed 11 plays with seed 12";
}

// Both ends of "2-3" are included. A range gives an array in level order, where a single level
// gives one object.
TEST_F(BotMeasure, ALevelRangeWritesOneReportPerLevel) {
    ASSERT_EQ(Sim({"bot", "--levels", "2-3", "--runs", "2", "--jobs", "4", "--json", Path("r.json")}), 0);
    const nlohmann::json j = Read("r.json");
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["level"], 2);
    EXPECT_EQ(j[1]["level"], 3);
    EXPECT_EQ(j[1]["runs"].size(), 2u);
}

// The validation CI runs: a level the bot cannot win fails the measurement, one it wins passes.
TEST_F(BotMeasure, AWinRateBelowTheMinimumIsExitCode5AndTheFiguresAreStillWritten) {
    std::ofstream(Path("hopeless.txt")) << kHopelessLevel;
    // No wins in three runs is a rate of 0, below 0.6, which is reported by its own exit code.
    EXPECT_EQ(Sim({"bot", "--level-file", Path("hopeless.txt"), "--runs", "3", "--jobs", "3",
                   "--min-win-rate", "0.6", "--json", Path("h.json")}),
              5);
    // The report is read after the failing exit, which shows that missing the minimum does not
    // stop the file from being written.
    const nlohmann::json j = Read("h.json");
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["winRate"], 0.0);
    // Three runs need two wins to pass: 2/3 is about 0.67, while 1/3 falls short of 0.6.
    EXPECT_EQ(Sim({"bot", "--level-file", Path("fixture.txt"), "--runs", "3", "--jobs", "3", "--min-win-rate",
                   "0.6"}),
              0);
}

// The file exists but its SIZE line has no readable height. A file that is missing altogether is
// refused with exit code 2 instead, as the table of the next test shows.
TEST_F(BotMeasure, ALevelFileThatDoesNotLoadIsExitCode4) {
    std::ofstream(Path("broken.txt")) << "MODE 2\nSIZE 11/abc\nLIMIT 0/30\n";
    EXPECT_EQ(Sim({"bot", "--level-file", Path("broken.txt"), "--runs", "2", "--json", Path("x.json")}), 4);
}

TEST_F(BotMeasure, NumbersOutOfRangeAndClashingOptionsAreRefused) {
    const std::string json = Path("x.json");
    // The large seed is the highest unsigned 64-bit value, so a second run's seed would overflow.
    // Other rows pair --runs with --out, or give --json or --min-win-rate without --runs. Text
    // such as "1e3" and "nan" is refused even where a number parser might accept it.
    const std::vector<std::vector<std::string>> cases = {
        {"bot", "--level", "2", "--runs", "0"},
        {"bot", "--level", "2", "--runs", "-3"},
        {"bot", "--level", "2", "--runs", "1e3"},
        {"bot", "--level", "2", "--runs", "10001"},
        {"bot", "--level", "2", "--runs", "nan"},
        {"bot", "--level", "2", "--runs", "2", "--jobs", "0"},
        {"bot", "--level", "2", "--runs", "2", "--jobs", "65"},
        {"bot", "--levels", "5-3", "--runs", "2"},
        {"bot", "--levels", "0-3", "--runs", "2"},
        {"bot", "--levels", "3-", "--runs", "2"},
        {"bot", "--levels", "2-3", "--level", "2", "--runs", "2"},
        {"bot", "--level", "2", "--runs", "2", "--seed", "18446744073709551615"},
        {"bot", "--level", "2", "--runs", "2", "--out", Path("s.txt")},
        {"bot", "--level-file", Path("missing.txt"), "--runs", "2"},
        {"bot", "--runs", "2"},
        {"bot", "--level", "2", "--json", json},
        {"bot", "--level", "2", "--runs", "2", "--min-win-rate", "nan", "--json", json},
        {"bot", "--level", "2", "--runs", "2", "--min-win-rate", "1.5", "--json", json},
        {"bot", "--level", "2", "--runs", "2", "--min-win-rate", "-0.1", "--json", json},
        {"bot", "--level", "2", "--min-win-rate", "0.5", "--out", Path("s.txt")},
        {"bot", "--levels", "none", "--runs", "2", "--json", json},
    };
    // The arguments are printed on failure, since the exit code alone would not tell which row
    // went wrong.
    for (const auto& args : cases) EXPECT_EQ(Sim(args), 2) << ::testing::PrintToString(args);
    // Several rows name this same path, so one check at the end shows that none of them wrote a
    // report before being refused.
    EXPECT_FALSE(std::filesystem::exists(json));
}

}  // namespace
