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
