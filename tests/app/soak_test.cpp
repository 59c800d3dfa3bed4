// pomelia-sim soak, run as a separate process: the randomised run over every packaged level and a 70-row
// level holds its checks, a session it keeps replays with `run` to the same end, and a level that cannot
// be played is reported as a failure with its replay. The run's game seconds per level are
// POMELIA_SOAK_SECONDS (a few by default; 600 for the long run).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the soak command in a child process and judges it by its exit code, its printed report and
// the files it leaves in a scratch folder. The local Sim helper differs from a plain launch in
// that it collects standard output through a pipe. The replay test closes the loop: it takes the
// seed from a kept script's name and the expected end from its text, plays the script with the run
// command, and compares the dumped state. The default length is text because it is passed on as an
// argument.
constexpr const char* kDefaultSeconds = "12";

// Runs pomelia-sim with `args` (no shell involved); returns its exit code (-1 when it did not exit) and
// puts what it printed on standard output into `out`.
int Sim(std::vector<std::string> args, std::string* out = nullptr) {
    // By convention the first argument is the program's own path, and execv below also takes it
    // from there.
    args.insert(args.begin(), POMELIA_SIM_PATH);
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        // Both original descriptors can go, as standard output is now a copy of the write end;
        // standard error stays with the test's own.
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit leaves without running the exit handlers copied
        // from the test process.
        _exit(127);
    }
    // The parent must drop its write end, or the read loop would never see the end of the output.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    // Drain the pipe before waiting: a child with more output than the pipe holds would block on
    // writing, and waitpid would then never return.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    if (out) *out = text;
    return WEXITSTATUS(status);
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = std::filesystem::temp_directory_path() /
                ("pomelia-soak-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run could otherwise supply
        // stale files.
        std::filesystem::remove_all(base_);
        std::filesystem::create_directories(base_);
    }
    void TearDown() override { std::filesystem::remove_all(base_); }
    std::string Path(const std::string& name) const { return (base_ / name).string(); }
    std::filesystem::path base_;
};

TEST_F(Soak, EveryPackagedLevelAndATallLevelHoldTheirChecks) {
    const char* env = std::getenv("POMELIA_SOAK_SECONDS");
    // A variable that is set but empty counts as unset.
    const std::string seconds = env && *env ? env : kDefaultSeconds;
    std::string out;
    EXPECT_EQ(Sim({"soak", "--seconds", seconds, "--seed", "1", "--out", Path("out")}, &out), 0) << out;
    EXPECT_NE(out.find("level 10: "), std::string::npos) << out;
    EXPECT_NE(out.find("soak-70-rows.txt: "), std::string::npos) << out;
    std::ifstream tall(Path("out/soak-70-rows.txt"));
    int rows = 0;
    // Board rows are the lines that begin with a digit, so header lines such as MODE or SIZE are
    // not counted.
    for (std::string line; std::getline(tall, line);)
        rows += !line.empty() && line[0] >= '0' && line[0] <= '9';
    EXPECT_EQ(rows, 70);
}

TEST_F(Soak, AKeptSessionReplaysToTheSameEnd) {
    std::string out;
    ASSERT_EQ(Sim({"soak", "--level", "6", "--seconds", "15", "--seed", "5", "--out", Path("out"),
                   "--keep-scripts"},
                  &out),
              0)
        << out;
    std::filesystem::path script;
    for (const auto& entry : std::filesystem::directory_iterator(Path("out")))
        if (entry.path().filename().string().rfind("soak-6-seed", 0) == 0) script = entry.path();
    ASSERT_FALSE(script.empty()) << "no kept script";
    std::ifstream in(script);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("shoot "), std::string::npos);
    const size_t endAt = text.find("# end: ");
    ASSERT_NE(endAt, std::string::npos) << text;
    char endState[32] = {};
    int endMoves = -1;
    double endTime = -1;
    // All three fields must be read; the width of 31 leaves room for the terminating zero in the
    // 32-byte buffer.
    ASSERT_EQ(std::sscanf(text.c_str() + endAt, "# end: %31s with %d moves left at %lf s", endState,
                          &endMoves, &endTime),
              3)
        << text.substr(endAt);
    const std::string name = script.filename().string();
    const size_t seedAt = name.find("seed");
    ASSERT_NE(seedAt, std::string::npos);
    // In a name like soak-6-seed123.txt, "seed" is at 7 and the dot at 14, so 14 - 7 - 4 = 3
    // characters from position 11 give 123.
    const std::string seed = name.substr(seedAt + 4, name.find('.', seedAt) - seedAt - 4);

    // The level and seed must be those of the kept session, or the same shots would meet a
    // different board.
    ASSERT_EQ(Sim({"run", "--level", "6", "--seed", seed, "--now", "2026-06-15T12:00:00", "--boosts", "3",
                   "--max-seconds", "200", "--input", script.string(), "--dump-state", Path("dump.json")}),
              0);
    std::ifstream dumpFile(Path("dump.json"));
    auto dump = nlohmann::json::parse(dumpFile, nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["status"], std::string(endState));
    EXPECT_EQ(dump["moves"], endMoves);
    EXPECT_NEAR(dump["time"].get<double>(), endTime, 1e-3) << "the replay runs the same frames";
    EXPECT_TRUE(dump["errors"].empty());
}

TEST_F(Soak, ALevelThatCannotBePlayedIsAFailureWithItsReplay) {
    const std::string bad = Path("bad.txt");
    std::ofstream(bad) << "MODE 2\nSIZE 11/12\nLIMIT 0/5000\n10\n";
    std::string out;
    // Exit code 1 means the soak ran and found a failure; 2 is kept for bad arguments.
    EXPECT_EQ(Sim({"soak", "--level-file", bad, "--seconds", "5", "--out", Path("out")}, &out), 1);
    EXPECT_NE(out.find("FAILED " + bad + ", seed "), std::string::npos) << out;
    EXPECT_NE(out.find("the level did not load"), std::string::npos) << out;
    EXPECT_NE(out.find("replay: pomelia-sim run --level-file " + bad + " --seed "), std::string::npos) << out;
}

TEST_F(Soak, BadArgumentsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"soak", "--seconds", "nan"},
        {"soak", "--seconds", "0.5"},
        {"soak", "--level", "0"},
        {"soak", "--seed", "-3"},
        {"soak", "--level-file", Path("none.txt")},
        {"soak", "--bogus", "1"},
    };
    // A level file that does not exist is a bad argument, unlike the unplayable one above, which
    // exists and gives 1.
    for (const auto& args : cases) EXPECT_EQ(Sim(args), 2) << ::testing::PrintToString(args);
}

}  // namespace
