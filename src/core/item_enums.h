#pragma once
// The enumerations that describe a bubble kind. Their numeric values are fixed: level files and the item
// catalogue store them, and rules compare them directly.

#include <cstdint>

// The colour of a bubble. 0 is not a colour; the level colour table only ever holds BLUE..ORANGE.
enum class ItemColor : int32_t {
    BLUE = 1,
    GREEN = 2,
    RED = 3,
    VIOLET = 4,
    YELLOW = 5,
    ORANGE = 6,
    // Any one of the colours the level deals; a bubble made with it draws its colour when the board is built.
    random = 7,
    // Never dealt to the launcher and never in the level colour table; survives a plain burst.
    Unbreakable = 8,
};

// What a bubble is, independent of its colour.
enum class ItemTypes : int32_t {
    Simple = 0,
    Rotation = 1,
    Cub = 2,
    Extra = 3,
    Breakable = 4,
};

// The special effect a bubble carries.
enum class Powerups : int32_t {
    NONE = 0,
    FIRE = 1,
    GROW = 2,
    WATER = 3,
    TRIPLE = 4,
};

// How an item kind's decoration is combined with the bubble's own picture.
enum class ApplyingPrefabTypes : int32_t {
    Replace = 0,
    Apply = 1,
    Behind = 2,
};
