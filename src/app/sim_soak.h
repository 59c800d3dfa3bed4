#pragma once
// pomelia-sim soak: a long randomised run. On every level it is given it plays seeded sessions of random
// shots, swaps, boosts and lamps until a budget of game seconds is used, and after every turn checks that
// the turn ended (no BlockedGame longer than kSoakTurnLimit), that a launch took exactly one move, that
// nothing else took one, and that no error was logged. Each session drives the game only through input
// script lines, written as it goes, so a failing session is kept as a script that `run` replays exactly.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace pomelia {

// A turn that is still BlockedGame after this many game seconds has not ended.
inline constexpr double kSoakTurnLimit = 10;
// The wall-clock start of every soak session, as `run --now` takes it.
inline constexpr const char* kSoakNow = "2026-06-15T12:00:00";
// Every session starts with this many of each boost (`run --boosts`).
inline constexpr int kSoakBoosts = 3;

// One level to soak: packaged level `number`, or, when `file` is set, that level file played as level 1.
struct SoakLevel {
    int number = 1;
    std::string file;
};

// What one session did.
struct SoakSessionResult {
    double seconds = 0;   // game seconds from the level's start to the session's end
    int shots = 0;        // launches
    int actions = 0;      // swaps, boost and lamp presses
    std::string end;      // the state the session ended in; empty when its budget ran out first
    std::string failure;  // what went wrong, with the script line; empty when every check held
};

// Plays one session of `level`, seeded with `seed` (the game's random draws and the player's choices),
// for about `budget` game seconds, writing every script line it runs to `script` at once. Runs in the
// calling process and uses the game's static state: call it in a process of its own (SoakCommand forks).
SoakSessionResult RunSoakSession(const SoakLevel& level, uint64_t seed, double budget, std::ostream& script);

// The text of a 70-row level (the most a level can hold) with pets spread over its height, for the soak.
std::string TallSoakLevelText();

// Runs the "soak" command with its arguments (after the word "soak"); returns the exit code: 0 every
// check held, 1 a check failed (each failure printed with its seed and replay command), 2 bad arguments.
int SoakCommand(const std::vector<std::string>& args);

}  // namespace pomelia
