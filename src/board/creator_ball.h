#pragma once
// creatorBall: the board builder. When the game scene starts it loads the level, creates the cells,
// places the level's bubbles, links and binds them, and scrolls the field so that the lowest bubbles stay
// near the launcher. It also answers the grid queries every other rule uses. One live instance
// (Instance); a second one removes its own object. Its sources:
//   creator_ball_build.cpp   building the board and making bubbles
//   creator_ball_grid.cpp    grid queries, cell boxes, colours
//   creator_ball_scroll.cpp  the field scroll
// The scene gives it its object "Creator" (at the board origin, the centre of cell (0, 0)), the field
// "-Meshes" and the bubble container "-Ball" inside it.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/item_enums.h"
#include "core/item_kind.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace eng {
class Object;
}

class Ball;
class Square;

class creatorBall : public eng::Component {
public:
    // The live board builder; tests false when there is none.
    static eng::Ref<creatorBall> Instance;
    // Raised with the level number when the game scene starts on a level that does not load (its errors
    // are in the log); the board then stays empty and the level cannot be played.
    static eng::Event<int> OnLevelNotLoaded;

    // Cells per row, for every level.
    static constexpr int columns = 11;
    // Rows read from the level grid.
    static constexpr int rows = 70;

    void Awake() override;
    // Builds the board (see creator_ball_build.cpp).
    void Start() override;
    void OnDestroy() override;

    // ---- building (creator_ball_build.cpp) ----
    // Creates the cells of rows 0 to 70, then switches off the boxes of every row but row 0.
    void createMesh();
    // Appends one row (lastRow + 1) of cells and makes it lastRow.
    void AddMesh();
    // Places a bubble for every cell code of `map` (rows 0 to 69) that names a catalogue entry and binds
    // it to its cell, as getBallsForMesh would.
    void LoadMap(const std::array<int32_t, 770>& map);
    // Makes one bubble at `vec` (see creator_ball_build.cpp). `color` 0 means "no colour asked for".
    // Returns nullptr (error logged) when the template cannot be made.
    Ball* createBall(eng::Vec2 vec, ItemColor color = static_cast<ItemColor>(0), bool newball = false,
                     int row = 0, const ItemKind* itemKind = nullptr);
    // The routine that binds every bubble within 0.2 of a cell centre to that cell, then waits 0.5 s.
    eng::Routine getBallsForMesh();

    // ---- grid queries (creator_ball_grid.cpp); they never fail ----
    // The rows the grid queries consider: the level's "SIZE" rows and, below them, every row down to the
    // one under the lowest bubble a cell has taken, so there is always a row to land in below the field.
    int GridRows() const { return std::max(maxRows, roomRows_); }
    // Called when `cell` takes a bubble: keeps a row of cells in play below it (appending cells when the
    // row does not exist yet). Nothing for a cell that is not one of the grid's (a launcher slot).
    void KeepRoomBelow(const Square& cell);
    // The cell (row, col) with row clamped to 0..GridRows()-1 and col to 0..maxCols-1; nullptr only while
    // there are no cells.
    Square* GetSquare(int row, int col) const;
    // `sq` and its adjacent cells, rows ascending and columns ascending within a row; for radius 2 and
    // more grown ring by ring (a cell reached twice in one ring is listed twice).
    std::vector<Square*> GetSquaresAround(Square* sq, int radius = 1);
    // firstCol/lastCol: the column range of the neighbouring rows of `sq`.
    void InitRanges(Square* sq, int radius);
    // The cells of the rectangle between the corners `section` and `origin`, given as (column, row).
    // Without `withEmpty`, an empty cell is replaced by its left neighbour when that one holds a bubble.
    std::vector<Square*> GetSquares(eng::Vec2 section, eng::Vec2 origin, bool withEmpty = false);
    // Switches off the box of every cell below row 0 whose box is on.
    void OffGridColliders();
    // Switches on the boxes of GetSquaresAround(sq, 1).
    void EnableGridCollidersAroundSquare(Square* sq);
    // A uniformly drawn colour of the level colour table; BLUE when the table is empty (error logged).
    ItemColor GetRandomColor();
    // The first Simple catalogue kind of `color`, or nullptr.
    const ItemKind* GetItemKindByColor(ItemColor color) const;
    // The centre of cell (row, col) in world space.
    eng::Vec2 CellPosition(int row, int col) const;

    // ---- the field scroll (creator_ball_scroll.cpp) ----
    // Starts the field-scroll routine and returns it.
    eng::RoutineHandle MoveLevelDown();

    // ---- the launcher colour rule (creator_ball_build.cpp) ----
    // The colour of a new launcher bubble: from the colours in play, never the same twice in a row while
    // two or more colours are in play; from the level colour table when none are.
    ItemColor DealLauncherColor();

    // All cells, row-major: cell (r, c) is element 11 * r + c.
    std::vector<eng::Ref<Square>> squares;
    // The level's "SIZE" width and rows; with the room below the lowest bubble they bound the grid queries.
    int maxCols = 0;
    int maxRows = 0;
    // The last row created so far.
    int lastRow = -1;
    float offsetStep = 0.33f;
    // Template names of the cell and of the bubble.
    std::string thePrefab = "cell";
    std::string ball = "ball_hd";
    // The bubble container "-Ball" and the moving field "-Meshes".
    eng::Ref<eng::Object> Meshes;
    eng::Ref<eng::Object> field;
    // True while the field is scrolling.
    bool levelMoving = false;
    // The previous and the latest colour dealt to the launcher.
    std::array<ItemColor, 2> lastColors{ItemColor::Unbreakable, ItemColor::Unbreakable};
    // Working range of the neighbour query.
    int firstCol = 0;
    int lastCol = 0;
    // True once the level has loaded and the board is built.
    bool built = false;
    // True when the level did not load at the start of the scene.
    bool loadFailed = false;

private:
    eng::Routine MoveLevelDownRoutine();
    // The half second getBallsForMesh waits, for a board whose bubbles LoadMap has bound.
    eng::Routine BindingWait();
    Square* MakeCell(int row, int col);

    // Rows in play down to the one below the lowest bubble taken by a cell (see GridRows).
    int roomRows_ = 0;
    // The board origin (the builder's position) in the field's local space, taken before the field moves,
    // so rows appended later line up with the moved field.
    eng::Vec2 originInField_{};
};
