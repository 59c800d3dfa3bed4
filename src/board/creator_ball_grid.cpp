// creatorBall: the grid queries, the cells' landing boxes and the colour look-ups.

#include <algorithm>
#include <unordered_set>

#include "board/creator_ball.h"
#include "board/grid.h"
#include "board/level_data.h"
#include "board/square.h"
#include "core/level_editor_base.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"

// Both coordinates are clamped, so a query outside the grid answers with an edge cell, not
// nullptr: column -1 gives column 0. A caller that must tell a missing neighbour from a real one
// has to check the range first. The index uses the full row width of 11 even when maxCols is
// smaller.
Square* creatorBall::GetSquare(int row, int col) const {
    const int r = std::clamp(row, 0, std::max(0, GridRows() - 1));
    const int c = std::clamp(col, 0, std::max(0, maxCols - 1));
    const size_t index = static_cast<size_t>(columns * r + c);
    return index < squares.size() ? squares[index].Get() : nullptr;
}

void creatorBall::KeepRoomBelow(const Square& cell) {
    const size_t index = static_cast<size_t>(columns) * static_cast<size_t>(std::max(0, cell.row)) +
                         static_cast<size_t>(std::max(0, cell.col));
    // The pointer comparison is what turns away a foreign cell whose row and col happen to match a
    // grid position.
    if (index >= squares.size() || squares[index].Get() != &cell) return;
    // A bubble taken in row 70 while lastRow is 70 needs row 71: AddMesh runs once and roomRows_
    // becomes 72. The value only grows, so rows once in play stay in play.
    const int below = cell.row + 1;
    while (lastRow < below) {
        const int before = lastRow;
        AddMesh();
        if (lastRow == before) return;  // no cell template: the rows that exist are all there is
    }
    roomRows_ = std::max(roomRows_, below + 1);
}

// Rows with an offset sit shifted against those without, so a cell touches two cells in each
// neighbouring row. At radius 1, column 4 gives 3 to 4 for an unshifted row and 4 to 5 for a
// shifted one.
void creatorBall::InitRanges(Square* sq, int radius) {
    if (!sq) return;
    if (sq->offset == 0) {
        firstCol = sq->col - radius;
        lastCol = sq->col;
    } else {
        firstCol = sq->col;
        lastCol = sq->col + radius;
    }
}

namespace {

// `sq` and its adjacent cells, rows ascending, columns ascending within a row.
void AppendAroundOne(creatorBall& board, Square* sq, std::vector<Square*>& out) {
    for (int r = sq->row - 1; r <= sq->row + 1; ++r) {
        if (r < 0 || r >= board.GridRows()) continue;
        const Square* rowStart = board.GetSquare(r, 0);
        int from = sq->col - 1;
        int to = sq->col + 1;
        // A row with the same offset, such as the cell's own, takes col - 1 to col + 1, which
        // includes the cell itself; a row with the other offset takes the pair from InitRanges.
        if (!rowStart || rowStart->offset != sq->offset) {
            board.InitRanges(sq, 1);
            from = board.firstCol;
            to = board.lastCol;
        }
        for (int c = from; c <= to; ++c) {
            // Without this check GetSquare would clamp the column and list the edge cell a second
            // time.
            if (c < 0 || c >= board.maxCols) continue;
            if (Square* cell = board.GetSquare(r, c)) out.push_back(cell);
        }
    }
}

}  // namespace

std::vector<Square*> creatorBall::GetSquaresAround(Square* sq, int radius) {
    std::vector<Square*> around;
    if (!sq) return around;
    AppendAroundOne(*this, sq, around);
    std::vector<Square*> ring;
    for (int grown = 1; grown < radius; ++grown) {
        const std::vector<Square*> snapshot = around;
        // Only cells from before this ring are filtered out. Repeats added within a ring stay in
        // the list and are expanded again in the next one.
        const std::unordered_set<const Square*> inSnapshot(snapshot.begin(), snapshot.end());
        for (Square* cell : snapshot) {
            ring.clear();
            AppendAroundOne(*this, cell, ring);
            for (Square* next : ring)
                if (!inSnapshot.count(next)) around.push_back(next);
        }
    }
    return around;
}

std::vector<Square*> creatorBall::GetSquares(eng::Vec2 section, eng::Vec2 origin, bool withEmpty) {
    std::vector<Square*> out;
    const int sectionCol = static_cast<int>(std::clamp(section.x, 0.0f, static_cast<float>(maxCols)));
    const int sectionRow = static_cast<int>(std::clamp(section.y, 0.0f, static_cast<float>(GridRows())));
    const int originCol = static_cast<int>(origin.x);
    const int originRow = static_cast<int>(origin.y);
    const GetSquaresParameters rowRange{originRow, sectionRow, sectionRow < originRow ? -1 : 1};
    const GetSquaresParameters colRange{originCol, sectionCol, sectionCol < originCol ? -1 : 1};
    for (int row = rowRange.start; rowRange.GetEnd(row, rowRange.max); row += rowRange.step)
        for (int col = colRange.start; colRange.GetEnd(col, colRange.max); col += colRange.step) {
            Square* cell = GetSquare(row, col);
            if (cell && !cell->Busy() && !withEmpty) {
                // In column 0 the left lookup clamps back to the empty cell itself, so nothing is
                // replaced.
                Square* left = GetSquare(row, col - 1);
                if (left && left->Busy()) cell = left;
            }
            out.push_back(cell);
        }
    return out;
}

void creatorBall::OffGridColliders() {
    for (const eng::Ref<Square>& entry : squares) {
        Square* cell = entry.Get();
        // Row 0 is passed over, so its boxes keep their state.
        if (!cell || cell->row <= 0) continue;
        if (eng::BoxCollider* box = cell->boxCollider.Get(); box && box->Enabled()) box->SetEnabled(false);
    }
}

void creatorBall::EnableGridCollidersAroundSquare(Square* sq) {
    for (Square* cell : GetSquaresAround(sq, 1))
        if (eng::BoxCollider* box = cell->boxCollider.Get()) box->SetEnabled(true);
}

ItemColor creatorBall::GetRandomColor() {
    const std::map<int, ItemColor>& table = LevelData::colorsDict;
    if (table.empty()) {
        eng::Log::Error("GetRandomColor: the level colour table is empty (no level loaded); BLUE is used");
        return ItemColor::BLUE;
    }
    auto it = table.begin();
    // The upper bound of Range is exclusive: a table of 4 colours draws 0 to 3, which keeps the
    // iterator short of end().
    std::advance(it, engine().random().Range(0, static_cast<int>(table.size())));
    return it->second;
}

const ItemKind* creatorBall::GetItemKindByColor(ItemColor color) const {
    const LevelEditorBase* catalogue = LevelEditorBase::THIS;
    return catalogue ? catalogue->GetSimpleKind(color) : nullptr;
}
