#pragma once
// The geometry of the hexagonal board: eleven cells a row, odd rows shifted right by 0.33 world units,
// rows going downwards from the board origin.

namespace grid {

// Cells per row, for every level.
constexpr int kColumns = 11;
// The last row created when the board is built (rows 0 to 70, 71 x 11 cells).
constexpr int kStartLastRow = 70;
// Horizontal distance between cell centres in a row, world units.
constexpr float kPitchX = 0.67f;
// Vertical distance between rows, world units.
constexpr float kPitchY = 0.58f;
// Shift of odd rows to the right, world units.
constexpr float kOffsetStep = 0.33f;
// The box of a board bubble: square, centred.
constexpr float kBallBox = 0.65f;
// Width and sideways move of the box of a bubble with half a cell of open space towards a wall.
constexpr float kWallBoxWidth = 1.0f;
constexpr float kWallBoxShift = 0.2f;

// The row shift of row `row`: kOffsetStep for odd rows, 0 for even ones.
constexpr float RowOffset(int row) {
    return (row % 2 != 0) ? kOffsetStep : 0.0f;
}

}  // namespace grid

// An inclusive loop range from `start` to `max` by `step` (+1 or -1).
struct GetSquaresParameters {
    int start = 0;
    int max = 0;
    int step = 1;
    // True while `a` has not passed `max`: a <= max for a positive step, a >= max for a negative one.
    bool GetEnd(int a, int maxValue) const { return step > 0 ? a <= maxValue : a >= maxValue; }
};
