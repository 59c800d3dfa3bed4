#pragma once
// The headless tool's input scripts: one command a line, '#' starts a comment.
//   wait SECONDS | until STATE [TIMEOUT_SECONDS] | press X Y | move X Y | release X Y | shoot X Y
//   click NAME (a widget path, or MENU/OPERATION) | key escape|f1|f2 | screenshot FILE.png | dump FILE.json
// Coordinates are world units. A script is parsed whole before it runs, so a typo fails before any frame.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/input.h"

namespace pomelia {

struct SimCommand {
    enum class Kind { Wait, Until, Press, Move, Release, Shoot, Click, Key, Screenshot, Dump };
    Kind kind = Kind::Wait;
    double seconds = 0;  // wait; until's time-out (0: the run's own limit)
    eng::Vec2 point{};   // press, move, release, shoot
    std::string text;    // until's state, click's name, screenshot/dump path
    eng::Key key = eng::Key::Escape;
    int line = 0;  // line number in the script, for messages
};

// Parses a whole script. On the first bad line returns nullopt and sets `error` to "line N: what is wrong".
std::optional<std::vector<SimCommand>> ParseSimScript(std::string_view text, std::string& error);

// What a script drives: one frame at a time of a headless game.
class SimHost {
public:
    virtual ~SimHost() = default;
    virtual void StepFrame() = 0;
    virtual double GameTime() const = 0;
    // The name of the current play-session state, or "" outside play.
    virtual std::string StateName() const = 0;
    // True when `name` names a known state (for until).
    virtual bool IsStateName(std::string_view name) const = 0;
    virtual void PointerDown(eng::Vec2 world) = 0;
    virtual void PointerMove(eng::Vec2 world) = 0;
    virtual void PointerUp(eng::Vec2 world) = 0;
    // Presses and releases on the button MENU/OPERATION (the button of the showing menu MENU bound to the
    // menu operation OPERATION), else on the widget or object called `name` (a path allowed); false when
    // missing.
    virtual bool Click(const std::string& name) = 0;
    virtual void KeyDown(eng::Key key) = 0;
    virtual bool Screenshot(const std::string& path) = 0;
    virtual bool Dump(const std::string& path) = 0;
};

enum class SimResult { Done = 0, TimedOut = 3, Failed = 1 };

// Runs `commands` against `host`; `maxSeconds` of game time bounds the whole run (and every until
// without its own time-out). `message` says what timed out or failed.
SimResult RunSimScript(const std::vector<SimCommand>& commands, SimHost& host, double maxSeconds,
                       std::string& message);

}  // namespace pomelia
