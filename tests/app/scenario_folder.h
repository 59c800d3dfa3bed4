#pragma once
// A folder of its own for each whole-game scenario test: the headless tool's data folders, the scripts it
// plays and the dumps it writes go there, and it is removed when the test ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

class ScenarioFolder : public ::testing::Test {
protected:
    // `prefix` names the folder in the temporary directory, with the process id and the test's name.
    explicit ScenarioFolder(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        base_ = std::filesystem::temp_directory_path() /
                (prefix_ + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_);
    }
    void TearDown() override { std::filesystem::remove_all(base_); }

    std::string Path(const std::string& name) const { return (base_ / name).string(); }
    // The dump at `path`, or a discarded value when it is missing or not JSON.
    static nlohmann::json ReadDump(const std::string& path) {
        std::ifstream in(path);
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::filesystem::path base_;

private:
    std::string prefix_;
};

}  // namespace test
