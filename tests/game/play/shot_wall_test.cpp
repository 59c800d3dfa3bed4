// End to end with the aim line: the player aims, the aim line predicts, the release fires, and the shot
// lands where the prediction said — straight up, and after a bounce off a side wall.
#include <algorithm>
#include <cmath>

#include "play/draw_line_optimal.h"
#include "shot_fixture.h"

namespace {

class ShotWallTest : public ShotTest {
protected:
    // Four full rows of blue and red bubbles.
    const std::string kFourRows =
        "1 3 1 3 1 3 1 3 1 3 1\n"
        "3 1 3 1 3 1 3 1 3 1 3\n"
        "1 3 1 3 1 3 1 3 1 3 1\n"
        "3 1 3 1 3 1 3 1 3 1 3\n";

    // A point `degrees` from straight up (positive: to the right), 5 units from the launch slot.
    eng::Vec2 AimPoint(float degrees) {
        const float r = degrees * eng::kDegToRad;
        return LaunchPoint() + eng::Vec2{std::sin(r), std::cos(r)} * 5.0f;
    }

    // Aims with the pointer at `at`, releases there, and returns the cell the green shot lands in; the
    // predicted bubble and the bounce flag are left in `predicted` and `bounce`.
    Square* AimAndShoot(eng::Vec2 at, Ball*& predicted, bool& bounce) {
        Ball* shot = StartPlaying();
        if (!shot) return nullptr;
        Recolor(shot, ItemColor::GREEN);
        PressAt(at);
        input_->PushPointerMove(ToScreen(at + eng::Vec2{0, 0.01f}));
        Frames(1);
        predicted = session().BallOnLine[0].Get();
        bounce = session().touchTheBorder[0];
        ReleaseAt(at + eng::Vec2{0, 0.01f});
        EXPECT_TRUE(shot->setTarget) << "the release fires";
        eng::Ref<Ball> ref(shot);
        widest = 0;
        RunUntil([&] {
            if (ref && ref->setTarget) widest = std::max(widest, std::fabs(ref->Position().x));
            return !ref || !ref->setTarget;
        });
        return RunUntilLanded(shot);
    }

    // The largest distance from x = 0 the last shot reached in flight.
    float widest = 0;

    // Whether `cell` is one of the cells next to `ball`'s cell.
    bool NextTo(const Square* cell, const Ball* ball) {
        for (Square* around : board().GetSquaresAround(ball->square.Get()))
            if (around == cell && around != ball->square.Get()) return true;
        return false;
    }
};

TEST_F(ShotWallTest, AShotAimedAtASideWallBouncesAndLandsNextToThePredictedBubble) {
    for (const float degrees : {30.0f, -30.0f, 35.0f}) {
        SCOPED_TRACE(degrees);
        Reload();
        BuildShot(LevelText(kFourRows), true);
        Ball* predicted = nullptr;
        bool bounce = false;
        Square* cell = AimAndShoot(AimPoint(degrees), predicted, bounce);
        ASSERT_NE(predicted, nullptr) << "the aim line predicts a bubble after the wall";
        EXPECT_TRUE(bounce);
        ASSERT_NE(cell, nullptr) << "the shot never landed";
        EXPECT_TRUE(NextTo(cell, predicted))
            << "landed in (" << cell->row << ", " << cell->col << ") away from the predicted ("
            << predicted->square->row << ", " << predicted->square->col << ")";
        EXPECT_GE(widest, game_launcher::kRightBorder) << "the shot reached the wall";
        EXPECT_LT(std::fabs(cell->object().Position().x), widest) << "and came back from it";
    }
}

TEST_F(ShotWallTest, AShotStraightUpLandsUnderThePredictedBubble) {
    BuildShot(LevelText(kFourRows), true);
    Ball* predicted = nullptr;
    bool bounce = true;
    Square* cell = AimAndShoot({0, 0}, predicted, bounce);
    ASSERT_NE(predicted, nullptr);
    EXPECT_FALSE(bounce);
    EXPECT_EQ(predicted->square.Get(), Cell(3, 5));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->row, 4);
    EXPECT_TRUE(NextTo(cell, predicted));
}

}  // namespace
