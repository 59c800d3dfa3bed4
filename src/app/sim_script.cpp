/*
 * Turns script text into a list of commands, then plays that list against a host. Parsing is all
 * or nothing: the first bad line ends it, so a list it returns holds only commands whose arguments
 * passed their checks. The runner reaches the game only through SimHost and measures time by the
 * host's clock, so its waiting loops depend on StepFrame moving GameTime forward. The line number
 * stored in each command lets the runner name the script line that failed.
 */
#include "app/sim_script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "app/cli.h"
#include "core/enum_names.h"

namespace pomelia {
namespace {

// The returned views point into the text behind `line`, so they last only as long as that text;
// words kept in a command are copied to a std::string. A carriage return counts as a blank, so a
// script with CRLF line ends parses the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks leave `start` at the end of the line. Without this test "wait 1 " would
        // give a third, empty word and fail the word count.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Points farther from the world's origin than this are off any screen the game can have.
constexpr double kMaxCoordinate = 1000;

// A finite number from `low` to `high`; "nan", "inf" and anything out of range are refused.
bool Number(std::string_view w, double& out, double low, double high) {
    double v = 0;
    auto r = std::from_chars(w.data(), w.data() + w.size(), v);
    // The whole word must be used up: "1.5s" stops at the 's' and is refused.
    if (r.ec != std::errc() || r.ptr != w.data() + w.size()) return false;
    // NaN compares false with both bounds, so the range test alone would let it through. `out` is
    // written only after every test, so a refused word leaves the caller's value alone.
    if (!std::isfinite(v) || v < low || v > high) return false;
    out = v;
    return true;
}

bool Seconds(std::string_view w, double& out) {
    return Number(w, out, 0, kMaxToolSeconds);
}

}  // namespace

std::optional<std::vector<SimCommand>> ParseSimScript(std::string_view text, std::string& error) {
    using K = SimCommand::Kind;
    std::vector<SimCommand> out;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // The last line moves `pos` past the size, which ends the loop. For "a\nb" (size 3) `pos`
        // goes 0, 2, 4. Text that ends in a newline gives one more, empty line, which is skipped.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Counted before blank and comment lines are skipped, so the numbers match those of a text
        // editor.
        ++lineNo;
        // The cut falls at the first '#' even inside a word, so names and paths in a script cannot
        // contain one.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = Words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = fmt::format("line {}: {}", lineNo, why);
            return std::nullopt;
        };
        SimCommand c;
        c.line = lineNo;
        std::string_view verb = w[0];
        // Fills the command only when there are exactly two arguments and both are in range; the
        // caller words the error, since four verbs share this check.
        auto point = [&](K kind) -> bool {
            double x = 0, y = 0;
            if (w.size() != 3 || !Number(w[1], x, -kMaxCoordinate, kMaxCoordinate) ||
                !Number(w[2], y, -kMaxCoordinate, kMaxCoordinate))
                return false;
            c.kind = kind;
            c.point = {static_cast<float>(x), static_cast<float>(y)};
            return true;
        };
        if (verb == "wait") {
            if (w.size() != 2 || !Seconds(w[1], c.seconds))
                return fail(fmt::format("wait takes SECONDS (a number from 0 to {})", kMaxToolSeconds));
            c.kind = K::Wait;
        } else if (verb == "until") {
            if (w.size() < 2 || w.size() > 3) return fail("until takes STATE [TIMEOUT_SECONDS]");
            c.kind = K::Until;
            c.text = std::string(w[1]);
            if (!ParseGameState(c.text)) return fail(fmt::format("\"{}\" is not a state name", c.text));
            // Zero is refused because RunSimScript reads 0 as "no time-out given", the value
            // `seconds` keeps when the third word is absent.
            if (w.size() == 3 && (!Seconds(w[2], c.seconds) || c.seconds <= 0))
                return fail(fmt::format("until's time-out must be a number of seconds above 0 and at most {}",
                                        kMaxToolSeconds));
        } else if (verb == "press" || verb == "move" || verb == "release" || verb == "shoot") {
            K kind = verb == "press"     ? K::Press
                     : verb == "move"    ? K::Move
                     : verb == "release" ? K::Release
                                         : K::Shoot;
            if (!point(kind))
                return fail(fmt::format("{} takes X Y (numbers from {} to {})", verb, -kMaxCoordinate,
                                        kMaxCoordinate));
        } else if (verb == "click") {
            if (w.size() != 2) return fail("click takes NAME");
            c.kind = K::Click;
            c.text = std::string(w[1]);
        } else if (verb == "key") {
            if (w.size() != 2) return fail("key takes escape, f1 or f2");
            c.kind = K::Key;
            if (w[1] == "escape")
                c.key = eng::Key::Escape;
            else if (w[1] == "f1")
                c.key = eng::Key::F1;
            else if (w[1] == "f2")
                c.key = eng::Key::F2;
            else
                return fail("key takes escape, f1 or f2");
        } else if (verb == "screenshot" || verb == "dump") {
            if (w.size() != 2) return fail(fmt::format("{} takes a file name", verb));
            c.kind = verb == "screenshot" ? K::Screenshot : K::Dump;
            c.text = std::string(w[1]);
        } else {
            return fail(fmt::format("unknown command \"{}\"", verb));
        }
        out.push_back(std::move(c));
    }
    return out;
}

// Commands run in order and the first failure or time-out ends the run. `message` is left
// untouched when the result is Done.
SimResult RunSimScript(const std::vector<SimCommand>& commands, SimHost& host, double maxSeconds,
                       std::string& message) {
    using K = SimCommand::Kind;
    // An infinite limit would let an until whose state never comes step frames for ever.
    if (!std::isfinite(maxSeconds) || maxSeconds <= 0) {
        message = fmt::format("the run's time limit must be a number of seconds above 0, not {}", maxSeconds);
        return SimResult::Failed;
    }
    // The limit counts from the host's time at this call, so frames run earlier do not use it up.
    const double end = host.GameTime() + maxSeconds;
    auto outOfTime = [&] { return host.GameTime() >= end; };
    for (const SimCommand& c : commands) {
        // The limit bounds the whole run: a script of a million shots stops at it like a long wait does.
        if (outOfTime()) {
            message = fmt::format("line {}: the run's time limit of {} s ran out before this line", c.line,
                                  maxSeconds);
            return SimResult::TimedOut;
        }
        switch (c.kind) {
            case K::Wait: {
                // The small allowance absorbs rounding in summed frame times: if the frames of
                // "wait 1" add up to 0.9999999999, the wait ends there and not one frame later.
                // "wait 0" steps no frame.
                double until = host.GameTime() + c.seconds - 1e-9;
                while (host.GameTime() < until) {
                    // Tested after the wait's own end, so a wait that finishes just as the limit
                    // is reached still succeeds.
                    if (outOfTime()) {
                        message = fmt::format("line {}: the run's time limit ran out while waiting", c.line);
                        return SimResult::TimedOut;
                    }
                    host.StepFrame();
                }
                break;
            }
            case K::Until: {
                // The parser has already checked the name, but a list can also be built without
                // it, and an unknown name would otherwise wait until the limit.
                if (!host.IsStateName(c.text)) {
                    message = fmt::format("line {}: \"{}\" is not a state name", c.line, c.text);
                    return SimResult::Failed;
                }
                // An until's own time-out can shorten the run's limit but never extend it: with
                // `end` at 100 and the time at 95, a time-out of 10 gives 100, not 105.
                double limit = c.seconds > 0 ? std::min(end, host.GameTime() + c.seconds) : end;
                // The state is compared before the clock. A state already showing passes without a
                // frame, and one that arrives on the last allowed frame counts as reached.
                while (host.StateName() != c.text) {
                    if (host.GameTime() >= limit) {
                        message = fmt::format("line {}: timed out waiting for {} (state is {})", c.line,
                                              c.text, host.StateName());
                        return SimResult::TimedOut;
                    }
                    host.StepFrame();
                }
                break;
            }
            case K::Press:
                host.PointerDown(c.point);
                host.StepFrame();
                break;
            case K::Move:
                host.PointerMove(c.point);
                host.StepFrame();
                break;
            case K::Release:
                host.PointerUp(c.point);
                host.StepFrame();
                break;
            // The press and the release each get a frame, so the game runs one with the pointer
            // held down. A shot thus takes two frames, the same as a press line and a release line
            // at one point.
            case K::Shoot:
                host.PointerDown(c.point);
                host.StepFrame();
                host.PointerUp(c.point);
                host.StepFrame();
                break;
            case K::Click:
                // No frame is stepped here, unlike for the pointer and key commands; any frames a
                // click needs are up to the host.
                if (!host.Click(c.text)) {
                    message = fmt::format("line {}: nothing called \"{}\" to click", c.line, c.text);
                    return SimResult::Failed;
                }
                break;
            case K::Key:
                host.KeyDown(c.key);
                host.StepFrame();
                break;
            case K::Screenshot:
                if (!host.Screenshot(c.text)) {
                    message = fmt::format("line {}: could not write {}", c.line, c.text);
                    return SimResult::Failed;
                }
                break;
            case K::Dump:
                if (!host.Dump(c.text)) {
                    message = fmt::format("line {}: could not write {}", c.line, c.text);
                    return SimResult::Failed;
                }
                break;
        }
    }
    return SimResult::Done;
}

}  // namespace pomelia
