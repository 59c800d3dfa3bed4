// pomelia-sim --config: a readable JSON object file is taken by every command; anything else is refused.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include "sim_process.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using test::Sim;

// Checks, through separate runs of pomelia-sim, that the config argument works after either
// command and that a bad config ends the run with exit code 2. Each test gets its own scratch
// folder, named by process id and test name so parallel runs don't collide. The config files and
// screenshots live there and go with it in TearDown.
class SimConfig : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pomelia-simconfig-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the child process opens the file.
        std::ofstream((dir_ / name).string()) << text;
        return (dir_ / name).string();
    }
    std::filesystem::path dir_;
};

TEST_F(SimConfig, EveryCommandTakesAConfigFile) {
    std::string config = Write("run.json", R"({"adsReady": true, "adResult": "finished",
        "remoteSettingsUrl": "https://127.0.0.1:9/pomelia_globalsettings.txt"})");
    std::string shot = (dir_ / "shot.png").string();
    EXPECT_EQ(Sim({"screenshot", "--config", config, "--scene", "map", "--out", shot}), 0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(Sim({"run", "--level", "1", "--max-seconds", "1", "--config", config}), 0);
}

TEST_F(SimConfig, UnreadableOrMalformedConfigIsABadArgument) {
    // The flag comes last here, so it has no value to read.
    EXPECT_EQ(Sim({"screenshot", "--scene", "map", "--out", (dir_ / "a.png").string(), "--config"}), 2);
    EXPECT_EQ(Sim({"screenshot", "--config", (dir_ / "missing.json").string(), "--scene", "map", "--out",
                   (dir_ / "a.png").string()}),
              2);
    EXPECT_EQ(Sim({"run", "--level", "1", "--config", Write("bad.json", "[1, 2")}), 2);
    // Both refused screenshot commands named this file, so a refusal must come before any image is
    // written.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "a.png"));
}

}  // namespace
