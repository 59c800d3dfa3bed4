// The grid geometry and the grid queries of the board builder.

#include <set>
#include <utility>

#include "board_fixture.h"
#include "engine/physics/box_collider.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Checks where the cells of the board stand and which cells each query returns, in which order.
// Cells are compared as (row, column) pairs, so a failure prints coordinates instead of pointers.
// The tests share an empty board, on which odd rows are shifted right by half a cell; the
// neighbour lists, the landing boxes and the wide wall boxes all follow from that shift. Several
// queries work only on the upper 15 rows, although the board has 71.
Cells RowsAndCols(const std::vector<Square*>& squares) {
    Cells out;
    for (const Square* s : squares) out.emplace_back(s->row, s->col);
    return out;
}

class GridQueryTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Build(fixture_level::kEmpty);
    }
};

TEST_F(GridQueryTest, CellsFollowTheHexagonalGeometry) {
    const eng::Vec2 origin = Cell(0, 0)->object().Position();
    // One row down moves a cell half a cell right and 0.58 down; the second row down takes the
    // sideways shift back, so only the 1.16 drop remains.
    const eng::Vec2 shifted = Cell(1, 0)->object().Position() - origin;
    const eng::Vec2 below = Cell(2, 0)->object().Position() - origin;
    EXPECT_NEAR(shifted.x, 0.33f, 1e-4f);
    EXPECT_NEAR(shifted.y, -0.58f, 1e-4f);
    EXPECT_NEAR(below.x, 0.0f, 1e-4f);
    EXPECT_NEAR(below.y, -1.16f, 1e-4f);
    EXPECT_NEAR((Cell(0, 1)->object().Position() - origin).x, 0.67f, 1e-4f);
    // lastRow is an index, so 70 means 71 rows, or 781 cells.
    EXPECT_EQ(board().squares.size(), 71u * 11u);
    EXPECT_EQ(board().lastRow, 70);
    EXPECT_FLOAT_EQ(Cell(3, 2)->offset, 0.33f);
    EXPECT_FLOAT_EQ(Cell(4, 2)->offset, 0.0f);
}

TEST_F(GridQueryTest, NeighboursAreListedRowByRow) {
    struct Case {
        int row, col;
        Cells expected;
    };
    // The cell itself is part of the result. Above and below, an even row reaches columns col - 1
    // and col, an odd row col and col + 1. Places outside the grid are left out, and for (14, 0)
    // so is row 15, though the board has cells there.
    const Case cases[] = {
        {2, 5, {{1, 4}, {1, 5}, {2, 4}, {2, 5}, {2, 6}, {3, 4}, {3, 5}}},
        {3, 5, {{2, 5}, {2, 6}, {3, 4}, {3, 5}, {3, 6}, {4, 5}, {4, 6}}},
        {0, 0, {{0, 0}, {0, 1}, {1, 0}}},
        {1, 10, {{0, 10}, {1, 9}, {1, 10}, {2, 10}}},
        {14, 0, {{13, 0}, {14, 0}, {14, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsAndCols(board().GetSquaresAround(Cell(c.row, c.col))), c.expected)
            << "around (" << c.row << ", " << c.col << ")";
}

TEST_F(GridQueryTest, LargerRadiusGrowsRingByRing) {
    const std::vector<Square*> around = board().GetSquaresAround(Cell(6, 5), 2);
    const std::vector<Square*> first = board().GetSquaresAround(Cell(6, 5), 1);
    ASSERT_GE(around.size(), first.size());
    // The first ring comes first and in the same order as with radius 1, so callers may rely on
    // nearer cells leading the list.
    EXPECT_EQ(std::vector<Square*>(around.begin(), around.begin() + 7), first);
    const std::set<Square*> unique(around.begin(), around.end());
    EXPECT_EQ(unique.size(), 19u);  // the cell, its 6 neighbours and the 12 of the second ring
    EXPECT_GT(around.size(), unique.size()) << "cells reached from two cells of a ring are listed twice";
}

TEST_F(GridQueryTest, GetSquareClampsAnyRowAndColumn) {
    struct Case {
        int row, col, expectedRow, expectedCol;
    };
    // Rows clamp to 0..14 and columns to 0..10, so row 500 gives 14 and not the last row of the
    // board. The huge values must clamp like the small ones.
    const Case cases[] = {{-3, 20, 0, 10}, {500, -1, 14, 0}, {7, 4, 7, 4}, {-2147483647, 2147483647, 0, 10}};
    for (const Case& c : cases) {
        const Square* s = board().GetSquare(c.row, c.col);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(std::make_pair(s->row, s->col), std::make_pair(c.expectedRow, c.expectedCol))
            << "GetSquare(" << c.row << ", " << c.col << ")";
    }
}

TEST_F(GridQueryTest, RectangleTakesTheLeftNeighbourOfAnEmptyCell) {
    Place(2, 3, code::kRed);
    // Both corners are given as column, then row, and the walk starts at the second: {3, 1} is
    // cell (1, 3). The empty (1, 4) stays in the list because its left neighbour is empty too.
    const std::vector<Square*> cells = board().GetSquares({4, 2}, {3, 1});
    // Rows 1..2, columns 3..4: (1,3) (1,4) (2,3) (2,4); the empty (2,4) is replaced by the full (2,3).
    EXPECT_EQ(RowsAndCols(cells), (Cells{{1, 3}, {1, 4}, {2, 3}, {2, 3}}));
    // The last argument switches the replacement off, so the empty (2, 4) is listed as itself.
    EXPECT_EQ(RowsAndCols(board().GetSquares({4, 2}, {3, 1}, true)), (Cells{{1, 3}, {1, 4}, {2, 3}, {2, 4}}));
    // A corner above and left of the origin walks backwards.
    EXPECT_EQ(RowsAndCols(board().GetSquares({3, 0}, {4, 1}, true)), (Cells{{1, 4}, {1, 3}, {0, 4}, {0, 3}}));
}

TEST_F(GridQueryTest, OnlyRowZeroKeepsItsLandingBoxes) {
    auto enabledBoxes = [this] {
        std::set<std::pair<int, int>> on;
        for (const auto& s : board().squares)
            if (s && s->boxCollider && s->boxCollider->Enabled()) on.emplace(s->row, s->col);
        return on;
    };
    EXPECT_EQ(enabledBoxes().size(), 11u);
    board().EnableGridCollidersAroundSquare(Cell(4, 4));
    const std::set<std::pair<int, int>> around = enabledBoxes();
    // The 11 boxes of row 0 plus (4, 4) and its six neighbours make 18, since none of those seven
    // lies in row 0.
    EXPECT_EQ(around.size(), 18u);
    EXPECT_TRUE(around.count({3, 4}) && around.count({5, 4}) && around.count({4, 5}));
    board().OffGridColliders();
    EXPECT_EQ(enabledBoxes().size(), 11u);
}

TEST_F(GridQueryTest, AppendedRowsLineUpWithTheMovedField) {
    // Moving the field first shows that a new row is placed from where the field is now, not from
    // where it was built.
    board().field->Translate({0, 2.0f});
    board().AddMesh();
    EXPECT_EQ(board().lastRow, 71);
    ASSERT_EQ(board().squares.size(), 72u * 11u);
    // Cells are stored row by row, 11 to a row. Row 71 is odd, so the expected place includes the
    // 0.33 shift.
    const Square* added = board().squares[71 * 11 + 3].Get();
    const eng::Vec2 expected = Cell(0, 3)->object().Position() + eng::Vec2{0.33f, -0.58f * 71};
    EXPECT_NEAR(added->object().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(added->object().Position().y, expected.y, 1e-3f);
    EXPECT_FALSE(added->boxCollider->Enabled());
}

TEST_F(GridQueryTest, WallSideBubblesGetAWideBox) {
    struct Case {
        int row, col;
        float width, offsetX;
    };
    // The shift leaves a half-cell gap at the right wall in even rows and at the left wall in odd
    // ones. The box there reaches into the gap: from -0.3 to 0.7 around the bubble at (4, 10), so
    // its inner edge hardly moves from the usual -0.325.
    const Case cases[] = {
        {4, 10, 1.0f, 0.2f}, {5, 10, 0.65f, 0.0f}, {5, 0, 1.0f, -0.2f}, {4, 0, 0.65f, 0.0f}};
    for (const Case& c : cases) {
        const eng::BoxCollider* box = Place(c.row, c.col, code::kBlue)->Box();
        EXPECT_FLOAT_EQ(box->Size().x, c.width) << "(" << c.row << ", " << c.col << ")";
        EXPECT_FLOAT_EQ(box->Size().y, 0.65f);
        EXPECT_FLOAT_EQ(box->Offset().x, c.offsetX) << "(" << c.row << ", " << c.col << ")";
    }
}

}  // namespace
