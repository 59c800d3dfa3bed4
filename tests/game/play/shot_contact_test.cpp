// The contact rule: which touch stops a shot. A shot passes through every bubble but its predicted one;
// without a prediction the first bubble it touches stops it; while the aim line predicts a free top cell
// it passes through all bubbles and stops at the top border.
#include "shot_fixture.h"

namespace {

class ShotContactTest : public ShotTest {
protected:
    // A zig-zag column hanging from row 0 straight above the launcher, blue and red by turns.
    const std::string kColumn =
        "0 0 0 0 0 1 0 0 0 0 0\n"
        "0 0 0 0 0 3 0 0 0 0 0\n"
        "0 0 0 0 0 1 0 0 0 0 0\n"
        "0 0 0 0 0 3 0 0 0 0 0\n";

    // Fires a green shot straight up (green is not on the board, so nothing bursts) and returns the cell
    // it lands in.
    Square* ShootStraightUp() {
        Ball* shot = StartPlaying();
        if (!shot) return nullptr;
        Recolor(shot, ItemColor::GREEN);
        Tap({0, 2});
        return RunUntilLanded(shot);
    }
};

TEST_F(ShotContactTest, ATouchOnlyStopsTheShotAtItsPredictedBubble) {
    struct Case {
        const char* name;
        int targetRow;  // -1: no prediction
        int landingRow;
    };
    // The column's lowest bubble is in row 3; the top one in row 0.
    for (const Case c : {Case{"no prediction: the first bubble touched stops it", -1, 4},
                         Case{"passes through rows 3, 2 and 1 to its target", 0, 1},
                         Case{"passes through row 3 to its target in row 2", 2, 3}}) {
        SCOPED_TRACE(c.name);
        Reload();
        BuildShot(LevelText(kColumn));
        if (c.targetRow >= 0) session().BallOnLine[0] = At(c.targetRow, 5);
        Square* cell = ShootStraightUp();
        ASSERT_NE(cell, nullptr) << "the shot never landed";
        EXPECT_EQ(cell->row, c.landingRow);
        for (int row = 0; row < 4; ++row) EXPECT_NE(At(row, 5), nullptr) << "row " << row << " was not moved";
    }
}

TEST_F(ShotContactTest, WithAPredictedTopCellTheShotPassesEveryBubbleAndStopsAtTheTopBorder) {
    BuildShot(LevelText(kColumn));
    session().reverseMesh[0] = Cell(0, 6);
    Square* cell = ShootStraightUp();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->row, 0) << "a free cell in the top row";
    EXPECT_FALSE(session().reverseMesh[0]) << "the stop forgets the predicted top cell";
}

TEST_F(ShotContactTest, WithoutBubblesOnItsWayTheShotStopsAtTheTopBorder) {
    BuildShot(LevelText("0 0 0 0 0 0 0 0 0 0 1\n"));
    Square* cell = ShootStraightUp();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->row, 0);
    EXPECT_NEAR(cell->object().Position().x, 0.0f, 0.35f) << "straight above the launcher";
}

TEST_F(ShotContactTest, LauncherBubblesAreNeverStoppedAt) {
    BuildShot(LevelText(kColumn));
    Ball* shot = StartPlaying();
    Ball* waiting = NextBall();
    ASSERT_NE(waiting, nullptr);
    Tap({0, 2});
    eng::Contact touch;
    touch.other = &waiting->object();
    shot->OnTriggerEnter(touch);
    EXPECT_TRUE(shot->setTarget) << "the next bubble runs its own logic and is passed by";
    EXPECT_FALSE(shot->findMesh);
}

}  // namespace
