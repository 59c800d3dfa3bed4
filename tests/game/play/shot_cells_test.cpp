// The cell search of a stopped shot (SetMesh), the cell colliders opened ahead of a flying shot, and the
// wider box of a shot landing on a wall-side cell.
#include "shot_fixture.h"

namespace {

class ShotCellsTest : public ShotTest {
protected:
    const std::string kRow = "1 3 1 3 1 3 1 3 1 3 0\n";
};

TEST_F(ShotCellsTest, TheHighestFreeCellWinsAndOfEqualOnesTheLastOffered) {
    BuildShot(LevelText(kRow));
    Ball* shot = StartPlaying();
    struct Offer {
        int row, col;
    };
    struct Case {
        const char* name;
        std::vector<Offer> offers;
        Offer expected;
    };
    const Case cases[] = {
        {"a higher cell beats a lower one offered later", {{2, 4}, {1, 4}, {3, 4}}, {1, 4}},
        {"of two at the same height the later one", {{2, 4}, {2, 5}}, {2, 5}},
        {"an occupied cell is passed over", {{0, 4}, {1, 6}}, {1, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shot->meshPos = {-1000, -1000};
        shot->findMesh = true;
        shot->stopedBall = false;
        Square* chosen = nullptr;
        for (const Offer& o : c.offers) chosen = shot->SetMesh(&Cell(o.row, o.col)->object(), chosen);
        EXPECT_EQ(chosen, Cell(c.expected.row, c.expected.col));
        EXPECT_EQ(shot->meshPos, chosen->object().Position());
        EXPECT_FALSE(shot->findMesh);
        EXPECT_TRUE(shot->stopedBall);
    }
}

TEST_F(ShotCellsTest, SomethingOnTheCellLayerThatIsNotACellDestroysTheShot) {
    BuildShot(LevelText(kRow));
    Ball* shot = StartPlaying();
    Tap({0, 2});
    eng::Object* stray = engine().CreateObject("stray");
    Square* chosen = shot->SetMesh(stray, nullptr);
    EXPECT_EQ(chosen, nullptr);
    EXPECT_TRUE(shot->Destroyed());
    EXPECT_EQ(GameEvent::Status(), GameState::Playing) << "the turn goes back to the player";
}

TEST_F(ShotCellsTest, TheCellsAroundTheFirstBubbleAheadOpenWhileTheShotFlies) {
    BuildShot(
        LevelText("0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0\n"
                  "0 0 0 0 0 3 0 0 0 0 0\n"));
    Ball* shot = StartPlaying();
    Recolor(shot, ItemColor::GREEN);
    ASSERT_FALSE(Cell(4, 5)->boxCollider->InWorld()) << "cells below row 0 are closed";
    Tap({0, 2});
    for (Square* around : board().GetSquaresAround(Cell(3, 5))) EXPECT_TRUE(around->boxCollider->InWorld());
    EXPECT_FALSE(Cell(6, 5)->boxCollider->InWorld());
    ASSERT_NE(RunUntilLanded(shot), nullptr);
    Advance(0.6);
    EXPECT_FALSE(Cell(4, 5)->boxCollider->InWorld()) << "closed again 0.5 s after the hand-over";
}

TEST_F(ShotCellsTest, AShotLandingOnAWallSideCellGetsAWiderBox) {
    BuildShot(LevelText(kRow));
    Ball* shot = StartPlaying();
    Recolor(shot, ItemColor::GREEN);
    // The aim line saw the free top cell (0, 10), in the last column of an unshifted row: the shot passes
    // the bubbles and stops at the top border there.
    session().reverseMesh[0] = Cell(0, 10);
    const eng::Vec2 cell = Cell(0, 10)->object().Position() + eng::Vec2{0, 0.2f};
    Tap(LaunchPoint() + (cell - LaunchPoint()).Normalized() * 6.0f);
    Square* landed = RunUntilLanded(shot);
    ASSERT_EQ(landed, Cell(0, 10));
    EXPECT_FLOAT_EQ(shot->Box()->Size().x, 1.0f);
    EXPECT_FLOAT_EQ(shot->Box()->Offset().x, 0.2f);
}

}  // namespace
