// pomelia-sim run: exit codes for bad arguments and unloadable levels; a dump of a loaded level.
#include "app/sim_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace pomelia {
namespace {

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("pomelia-simrun-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

TEST(SimRun, BadArgumentsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--level"},
        {"--level", "0"},
        {"--level", "x"},
        {"--level", "1", "--until", "Dancing"},
        {"--level", "1", "--now", "2026-13-01T00:00:00"},
        {"--level", "1", "--input", "/nonexistent/script.txt"},
        {"--level", "1", "--bogus", "1"},
    };
    for (const auto& args : cases) EXPECT_EQ(RunCommand(args), 2) << ::testing::PrintToString(args);
}

// Values that were taken although they are not numbers in range: "--max-seconds nan" made until never
// time out; an out-of-range level or seed was converted without a check.
TEST(SimRun, NumbersOutOfRangeAreBadArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {"--level", "1", "--max-seconds", "nan"},
        {"--level", "1", "--max-seconds", "inf"},
        {"--level", "1", "--max-seconds", "1e300"},
        {"--level", "1", "--max-seconds", "0"},
        {"--level", "99999999999"},
        {"--level", "10000"},
        {"--level", "1.5"},
        {"--level", "1e3"},
        {"--level", "-1"},
        {"--level", "1", "--seed", "-1"},
        {"--level", "1", "--seed", "18446744073709551616"},
        {"--level", "1", "--seed", "0"},
        {"--level", "1", "--seed", "+5"},
        {"--level", "1", "--seed", "12abc"},
        {"--level", "1", "--boosts", "-1"},
        {"--level", "1", "--boosts", "1000"},
        {"--level", "1", "--boosts", "2.5"},
    };
    for (const auto& args : cases) EXPECT_EQ(RunCommand(args), 2) << ::testing::PrintToString(args);
}

std::string Stderr(const std::vector<std::string>& args, int& code) {
    ::testing::internal::CaptureStderr();
    code = RunCommand(args);
    return ::testing::internal::GetCapturedStderr();
}

// A directory as the script gave an empty run and /dev/zero read until memory ran out; a state name that
// does not exist was found only when its line ran; a missing level file was reported as "Levels/1".
TEST(SimRun, InputFilesAreCheckedBeforeTheFirstFrame) {
    eng::LogCapture quiet;
    int code = 0;
    const std::string dir = std::filesystem::temp_directory_path().string();
    EXPECT_NE(Stderr({"--level", "1", "--input", dir}, code).find("is a directory"), std::string::npos);
    EXPECT_EQ(code, 2);
    EXPECT_NE(Stderr({"--level", "1", "--input", "/dev/zero"}, code).find("is larger than"),
              std::string::npos);
    EXPECT_EQ(code, 2);

    for (const char* text : {"wait 1\nuntil NoSuchState\n", "shoot nan nan\n", "wait nan\n"}) {
        const std::string script = TempPath("script.txt");
        std::ofstream(script) << text;
        const std::string err = Stderr({"--level", "1", "--input", script, "--max-seconds", "2"}, code);
        EXPECT_EQ(code, 2) << text;
        EXPECT_NE(err.find(", line "), std::string::npos) << err;
        std::filesystem::remove(script);
    }

    const std::string missing = TempPath("no-such-level.txt");
    const std::string err = Stderr({"--level-file", missing, "--max-seconds", "2"}, code);
    EXPECT_EQ(code, 4);
    EXPECT_NE(err.find("\"" + missing + "\": no such file"), std::string::npos) << err;
}

TEST(SimRun, UnloadableLevelExitsWithFourAndDumpsALoadedOne) {
    eng::LogCapture quiet;
    std::string bad = TempPath("bad.txt");
    std::ofstream(bad) << "MODE 1\nSIZE 11/3\n";
    EXPECT_EQ(RunCommand({"--level-file", bad, "--max-seconds", "2"}), 4);
    EXPECT_TRUE(quiet.Contains("Please add some cubs to the level!"));

    std::string dump = TempPath("dump.json");
    std::string data = TempPath("data");
    ASSERT_EQ(RunCommand(
                  {"--level", "2", "--data-dir", data, "--dump-state", dump, "--now", "2026-03-01T10:00:00"}),
              0);
    std::ifstream in(dump);
    auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["level"], 2);
    EXPECT_EQ(j["prefs"]["OpenLevel"], 2);
    EXPECT_GT(j["board"].size(), 10u);
    EXPECT_GE(j["target"]["total"].get<int>(), 1);
    for (const auto& b : j["board"]) EXPECT_TRUE(b.contains("row") && b.contains("color") && b.contains("x"));
    std::filesystem::remove_all(data);
    std::filesystem::remove(dump);
    std::filesystem::remove(bad);
}

}  // namespace
}  // namespace pomelia
