// The headless tool's input scripts: parsing errors name their line; a run stops on time-outs.
#include "app/sim_script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace pomelia {
namespace {

// Tests input scripts in two stages: ParseSimScript turns text into commands or an error that
// names the line, and RunSimScript plays the commands against a host. The parser tests need no
// host. The run tests use FakeHost, whose clock moves only when a frame is stepped, so hours of
// game time could pass without real waiting and every time-out can be checked against its clock.
// RunScript joins the two stages and hands back the result, with the runner's message in an out
// parameter.
TEST(SimScript, ParsesEveryCommandAndSkipsComments) {
    std::string error;
    auto cmds = ParseSimScript(
        "# a level script\r\n"
        "wait 1.5\n"
        "until Playing 10   # with a time-out\n"
        "press 0 -3.5\nmove 1 -3\nrelease 1 -3\nshoot -2.25 4\n"
        "click Canvas/Win/Next\nkey escape\nscreenshot out.png\ndump state.json\n\n",
        error);
    ASSERT_TRUE(cmds.has_value()) << error;
    ASSERT_EQ(cmds->size(), 10u);
    using K = SimCommand::Kind;
    EXPECT_EQ((*cmds)[0].kind, K::Wait);
    EXPECT_DOUBLE_EQ((*cmds)[0].seconds, 1.5);
    EXPECT_EQ((*cmds)[1].text, "Playing");
    EXPECT_DOUBLE_EQ((*cmds)[1].seconds, 10);
    EXPECT_FLOAT_EQ((*cmds)[2].point.y, -3.5f);
    EXPECT_EQ((*cmds)[6].text, "Canvas/Win/Next");
    EXPECT_EQ((*cmds)[7].key, eng::Key::Escape);
    EXPECT_EQ((*cmds)[9].line, 11);
}

TEST(SimScript, BadLinesAreRefusedWithTheirLineNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "line 1: wait takes SECONDS (a number from 0 to 86400)"},
        {"wait -1", "line 1: wait takes SECONDS (a number from 0 to 86400)"},
        {"\npress 1", "line 2: press takes X Y (numbers from -1000 to 1000)"},
        {"shoot a b", "line 1: shoot takes X Y (numbers from -1000 to 1000)"},
        {"key space", "line 1: key takes escape, f1 or f2"},
        {"until Playing 0", "line 1: until's time-out must be a number of seconds above 0 and at most 86400"},
        {"jump 1 2", "line 1: unknown command \"jump\""},
        {"dump", "line 1: dump takes a file name"},
    };
    // The whole message is compared, since it is what tells a script's writer which values are
    // allowed.
    for (auto [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseSimScript(text, error).has_value()) << text;
        EXPECT_EQ(error, expected);
    }
}

// Numbers that are not numbers were taken: "shoot nan nan" fired a shot with no velocity, "wait nan" did
// nothing, and a state name was only checked when its line ran, after the frames before it.
TEST(SimScript, ValuesThatAreNotFiniteNumbersInRangeAreBadLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"shoot nan nan", "line 1: shoot takes X Y"},
        {"wait 1\nshoot 0 inf", "line 2: shoot takes X Y"},
        {"move -inf 0", "line 1: move takes X Y"},
        {"press 0 1e9", "line 1: press takes X Y"},
        {"release 1e-3 -1001", "line 1: release takes X Y"},
        {"wait nan", "line 1: wait takes SECONDS"},
        {"wait inf", "line 1: wait takes SECONDS"},
        {"wait 1e300", "line 1: wait takes SECONDS"},
        {"until Playing nan", "line 1: until's time-out"},
        {"until Playing inf", "line 1: until's time-out"},
        {"shoot 0 0\n\nuntil NoSuchState", "line 3: \"NoSuchState\" is not a state name"},
    };
    for (auto [text, expected] : cases) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(ParseSimScript(text, error).has_value());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the allowed range that follows in the message is left unchecked.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
    }
    std::string error;
    // The limits themselves are valid: -1000, 1000 and 86400 are taken, while the cases above go
    // past them or are not finite.
    auto edges = ParseSimScript("shoot -1000 1000\nwait 86400\nuntil WinMenu 0.5", error);
    ASSERT_TRUE(edges.has_value()) << error;
    EXPECT_EQ(edges->size(), 3u);
}

// Stands in for the game. Input calls are logged in order, and the state changes from Loading to
// Playing once the clock reaches playingAt, so a test decides whether an until succeeds by moving
// that time.
class FakeHost : public SimHost {
public:
    double time = 0;
    std::string state = "Loading";
    double playingAt = 1.0;
    std::vector<std::string> log;
    void StepFrame() override {
        // Sixty frames make about one second; the rounding in this sum is one reason the tests
        // compare times with a tolerance.
        time += 1.0 / 60;
        if (time >= playingAt) state = "Playing";
    }
    double GameTime() const override { return time; }
    std::string StateName() const override { return state; }
    bool IsStateName(std::string_view n) const override { return n == "Playing" || n == "WinMenu"; }
    void PointerDown(eng::Vec2 p) override { log.push_back("down " + std::to_string(int(p.x))); }
    void PointerMove(eng::Vec2) override { log.push_back("move"); }
    void PointerUp(eng::Vec2) override { log.push_back("up"); }
    // Play is the one name that can be clicked, which lets a test provoke a failed click with any
    // other.
    bool Click(const std::string& n) override { return n == "Play"; }
    void KeyDown(eng::Key) override { log.push_back("key"); }
    bool Screenshot(const std::string&) override { return true; }
    bool Dump(const std::string&) override { return true; }
};

// Parses and runs in one go; a script that does not parse fails the test here, with the parser's
// error shown.
SimResult RunScript(FakeHost& host, const char* script, double max, std::string& message) {
    std::string error;
    auto cmds = ParseSimScript(script, error);
    EXPECT_TRUE(cmds.has_value()) << error;
    return RunSimScript(*cmds, host, max, message);
}

TEST(SimScript, RunWaitsForStatesAndReportsTimeOuts) {
    FakeHost host;
    std::string message;
    EXPECT_EQ(RunScript(host, "until Playing 5\nshoot 2 0\nclick Play", 30, message), SimResult::Done)
        << message;
    EXPECT_GE(host.time, 1.0);
    // The fake logs only the whole part of x for a press, so the shot at 2 0 reads "down 2".
    EXPECT_EQ(host.log, (std::vector<std::string>{"down 2", "up"})) << "shoot is press, one frame, release";

    FakeHost slow;
    slow.playingAt = 100;
    EXPECT_EQ(RunScript(slow, "until Playing 2", 30, message), SimResult::TimedOut);
    // Two seconds are 120 frames; the tolerance of 0.05 allows three frames either way.
    EXPECT_NEAR(slow.time, 2.0, 0.05);
    EXPECT_NE(message.find("line 1"), std::string::npos);

    FakeHost capped;
    capped.playingAt = 100;
    // The until has no time-out of its own, and the second spent in wait counts towards the run's
    // limit: the stop comes at 3 s in all, not at 4.
    EXPECT_EQ(RunScript(capped, "wait 1\nuntil Playing", 3, message), SimResult::TimedOut)
        << "the run's own limit";
    EXPECT_NEAR(capped.time, 3.0, 0.05);

    FakeHost missing;
    EXPECT_EQ(RunScript(missing, "click Nothing", 3, message), SimResult::Failed);
}

// The time limit bounded only wait and until: a script of a million shots with a limit of 10 s ran 33,000
// game seconds.
TEST(SimScript, TheTimeLimitBoundsEveryCommand) {
    std::string script;
    // At one frame a shot, the full script would need about 1,667 game seconds, far beyond the 10
    // s allowed below.
    for (int i = 0; i < 100000; ++i) script += "shoot 0 1\n";
    FakeHost host;
    std::string message;
    EXPECT_EQ(RunScript(host, script.c_str(), 10, message), SimResult::TimedOut);
    EXPECT_NEAR(host.time, 10.0, 0.05);
    EXPECT_NE(message.find("time limit of 10 s ran out"), std::string::npos) << message;

    // NaN compares false with everything and infinity is never reached, so neither could ever end
    // a run; both must be refused up front, like zero and negative limits.
    for (double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        FakeHost other;
        EXPECT_EQ(RunScript(other, "wait 1", bad, message), SimResult::Failed) << bad;
        EXPECT_EQ(other.time, 0) << "no frame runs without a limit";
    }
}

}  // namespace
}  // namespace pomelia
