// A shot always finds room: below the lowest bubble there is always a row to land in, however full the
// rows the level names are, and a search that still finds no free cell hands the turn back as a miss.
#include "shot_fixture.h"

namespace {

class ShotRoomTest : public ShotTest {
protected:
    // `rows` full rows of alternating blue and yellow, which never make a group of three with green.
    static std::string FullRows(int rows) {
        std::string text;
        for (int r = 0; r < rows; ++r)
            text += r % 2 == 0 ? "1 5 1 5 1 5 1 5 1 5 1\n" : "5 1 5 1 5 1 5 1 5 1 5\n";
        return text;
    }
    static std::string Level(int sizeRows, int fullRows) {
        return "MODE 2\nSIZE 11/" + std::to_string(sizeRows) +
               "\nLIMIT 0/30\nCOLOR LIMIT 3\nSTARS 5000/6000/7000\nPOWERUPS 0/0/0/0\n" + FullRows(fullRows);
    }
};

TEST_F(ShotRoomTest, AShotUnderTheLastFullRowOfTheLevelLandsBelowIt) {
    // Regression: with every row SIZE names full, the landing search found no free cell and widened for
    // ever; the session stayed BlockedGame with the move spent.
    struct Case {
        int sizeRows, fullRows;
    };
    for (const Case c : {Case{3, 3}, Case{12, 12}}) {
        SCOPED_TRACE("SIZE 11/" + std::to_string(c.sizeRows));
        Reload();
        BuildShot(Level(c.sizeRows, c.fullRows));
        Ball* shot = StartPlaying();
        ASSERT_NE(shot, nullptr);
        Recolor(shot, ItemColor::GREEN);
        Ball* target = At(c.fullRows - 1, 5);
        ASSERT_NE(target, nullptr);
        session().BallOnLine[0] = target;
        Tap({target->Position().x, 2});
        Square* cell = RunUntilLanded(shot);
        ASSERT_NE(cell, nullptr) << "the shot never landed";
        EXPECT_EQ(cell->row, c.fullRows) << "in the row below the last full one";
        EXPECT_EQ(cell->Busy(), shot);
        EXPECT_TRUE(RunUntilTurnOver()) << "the turn ends";
        EXPECT_EQ(board().GetSquaresAround(cell).back()->row, cell->row + 1)
            << "the row below the landed shot is a landing place too";
    }
}

TEST_F(ShotRoomTest, AShotWithNoFreeCellInReachIsAMissAndTheTurnEnds) {
    // Regression: a search with no free cell open to it widened by 0.2 every physics step for ever.
    BuildShot(Level(15, 3));
    Ball* shot = StartPlaying();
    ASSERT_NE(shot, nullptr);
    Recolor(shot, ItemColor::GREEN);
    session().ComboCount(2);
    Tap({0, 2});
    ASSERT_TRUE(shot->setTarget);
    // It stops among the full rows with only row 0 (full as well) open for a landing.
    shot->object().SetPosition(Cell(1, 5)->object().Position());
    shot->targetBall.Reset();
    board().OffGridColliders();
    eng::Ref<Ball> ref(shot);
    const double start = engine().clock().Time();
    shot->StopBall(true);
    ASSERT_TRUE(RunUntil([&ref] { return !ref; }, 5)) << "the search never gave up";
    EXPECT_LT(engine().clock().Time() - start, 1.5) << "it gives up within the width of the board";
    EXPECT_TRUE(RunUntilTurnOver(2)) << "the turn is handed back";
    EXPECT_EQ(session().ComboCount(), 0) << "a miss makes no match";
    EXPECT_TRUE(log().Contains("found no free cell", eng::LogLevel::Warning));
    EXPECT_FALSE(session().DetachmentRunning());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < creatorBall::columns; ++c)
            EXPECT_NE(At(r, c), nullptr) << "(" << r << ", " << c << ")";
}

TEST_F(ShotRoomTest, AShotStoppedAtTheFloorHandsTheTurnBack) {
    // Regression: a shot stopped by the floor never searched for a cell, so its turn never ended.
    BuildShot(Level(15, 3));
    Ball* shot = StartPlaying();
    ASSERT_NE(shot, nullptr);
    Tap({0, 2});
    ASSERT_TRUE(shot->setTarget);
    shot->target = {0, -1};
    shot->object().SetPosition({0, session().bottomBorder - 0.1f});
    Frames(2);
    EXPECT_FALSE(shot->setTarget) << "stopped at the floor";
    EXPECT_TRUE(RunUntilTurnOver(1.0)) << "the turn is handed back";
}

TEST_F(ShotRoomTest, TheGridKeepsARowInPlayBelowTheLowestBubble) {
    BuildShot(Level(3, 3));
    EXPECT_EQ(board().GridRows(), 4) << "three full rows of SIZE 11/3 and the row under them";
    EXPECT_EQ(board().GetSquare(100, 0)->row, 3);
    Ball* below = Place(3, 4, code::kBlue);
    EXPECT_EQ(board().GridRows(), 5) << "a bubble in row 3 brings row 4 into play";
    // A bubble taken by the last row of cells that exists makes the grid grow by a row.
    const int last = board().lastRow;
    Square* lastCell = board().squares[static_cast<size_t>(creatorBall::columns * last + 4)].Get();
    lastCell->Busy(below);
    EXPECT_EQ(board().lastRow, last + 1);
    EXPECT_EQ(board().GridRows(), last + 2);
    EXPECT_EQ(board().GetSquaresAround(lastCell).back()->row, last + 1);
}

}  // namespace
