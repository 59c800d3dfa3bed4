/*
 * Checks that log lines can be captured in memory and written to a file, and that text resources
 * are found under a root folder or through a mounted path. Log and Resources are reached through
 * static calls, so their state outlives a test: error counts are compared with an earlier reading,
 * and the resource root is put back at the end. The tests that touch the disk use temporary
 * folders named after the process id, so parallel runs do not share them.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/resources.h"

namespace eng {

TEST(Log, CaptureSeesLevelsAndErrorCountGrows) {
    LogCapture capture;
    size_t before = Log::ErrorCount();
    Log::Info("hello {}", 1);
    Log::Error("Please add some cubs to the level!");
    // The argument is the lowest level to include: Info admits both lines, while Lines and
    // Contains without one see just the error.
    EXPECT_EQ(capture.Lines(LogLevel::Info).size(), 2u);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("cubs"));
    EXPECT_FALSE(capture.Contains("hello"));
    EXPECT_EQ(Log::ErrorCount(), before + 1);
    EXPECT_EQ(Log::ErrorsSince(before).at(0), "Please add some cubs to the level!");
}

TEST(Log, FileSinkWritesLines) {
    auto dir = std::filesystem::temp_directory_path() / ("pomelia-log-" + std::to_string(::getpid()));
    ASSERT_TRUE(Log::OpenFile(dir.string()));
    {
        LogCapture quiet;
        Log::Error("written to file");
    }
    // The file is closed before it is read back, so the check does not depend on when lines are
    // flushed.
    Log::CloseFile();
    std::ifstream in(dir / "pomelia.log");
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_NE(ss.str().find("written to file"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(Resources, LoadsTextWithAndWithoutExtension) {
    auto dir = std::filesystem::temp_directory_path() / ("pomelia-res-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Levels");
    // The stream is a temporary, so it is closed and its text written by the end of the statement.
    std::ofstream(dir / "Levels/12.txt") << "MODE 2";
    std::string old = Resources::Root();
    Resources::SetRoot(dir.string());
    EXPECT_EQ(Resources::LoadText("Levels/12").value_or(""), "MODE 2");
    EXPECT_EQ(Resources::LoadText("Levels/12.txt").value_or(""), "MODE 2");
    EXPECT_FALSE(Resources::LoadText("Levels/13").has_value());
    std::ofstream(dir / "elsewhere.txt") << "MODE 2\nSIZE 11/1";
    Resources::Mount("Levels/13", (dir / "elsewhere.txt").string());
    EXPECT_EQ(Resources::LoadText("Levels/13").value_or(""), "MODE 2\nSIZE 11/1")
        << "a mounted file stands in";
    Resources::Unmount("Levels/13");
    EXPECT_FALSE(Resources::Exists("Levels/13"));
    Resources::SetRoot(old);
    std::filesystem::remove_all(dir);
}

}  // namespace eng
