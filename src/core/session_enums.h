#pragma once
// The enumerations of the play session, the level goal and the map display. Their numeric values are
// fixed: level files and the store keep them, and rules compare them directly.

#include <cstdint>

// The three boosts a player can own; the names are also the inventory's stored keys.
enum class BoostType : int32_t {
    ExtraSwitchBallsBoost = 0,
    ColorBallBoost = 1,
    AimBoost = 2,
};

// The state of one play session.
enum class GameState : int32_t {
    Loading = 0,
    Map = 1,
    PlayMenu = 2,
    Playing = 3,
    Highscore = 4,
    OutOfMoves = 5,
    GameOver = 6,
    PreFailed = 7,
    Pause = 8,
    WinProccess = 9,
    WinBanner = 10,
    WinMenu = 11,
    WaitForPopup = 12,
    WaitAfterClose = 13,
    BlockedGame = 14,
    Tutorial = 15,
    PrePlayBanner = 16,
    WaitForTarget2 = 17,
};

// The goal of a level, as stored on a level file's "MODE" line. Only RescuePets levels can be played.
enum class TargetType : int32_t {
    Top = 0,
    Round = 1,
    RescuePets = 2,
};

// The kind of a level's limit: the first field of a level file's "LIMIT" line.
enum class LIMIT : int32_t {
    MOVES = 0,
};

// How the level map draws a level's stars.
enum class StarsType : int32_t {
    Separated = 0,
    Solid = 1,
};
