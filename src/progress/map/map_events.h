#pragma once
// What the level map tells the rest of the game: a level chosen (LevelSelected) or reached (LevelReached).

namespace eng {
class Component;
}

// The level a map event is about.
struct LevelReachedEventArgs {
    int Number = 0;
};

// The display setting of how the player's marker moves between points (kept for the scene data).
enum class TranslationType : int {
    Teleportation = 0,
    Walk = 1,
};
