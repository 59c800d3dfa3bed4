// The push-back wave from a landed shot: the bubbles around it are nudged out and back, the centre bubble
// never moves, a bubble on the impact point does not move, and at most 50 bubbles are reached.
#include "shot_fixture.h"

namespace {

class ShotWaveTest : public ShotTest {
protected:
    // The 15 at row 1, column 4 becomes the bubble tagged "centerball" that a test below looks up
    // by that cell, so the two must change together.
    const std::string kRows =
        "1 3 1 3 1 3 1 3 1 3 1\n"
        "3 1 3 1 15 1 3 1 3 1 3\n"
        "1 3 1 3 1 3 1 3 1 3 1\n";

    // Starts the wave from the bubble's own position, without a shot having to fly. The table is
    // emptied first, so whatever it holds afterwards was reached by this wave alone.
    void Wave(Ball* from) {
        session().animTable.clear();
        from->PlayHitAnim(from->Position());
    }
};

TEST_F(ShotWaveTest, NeighboursAreNudgedAwayFromTheImpactAndComeBack) {
    BuildShot(LevelText(kRows));
    Ball* centre = At(2, 5);
    Ball* neighbour = At(2, 6);
    const eng::Vec2 home = neighbour->object().LocalPosition();
    Wave(centre);
    EXPECT_TRUE(neighbour->animStarted);
    EXPECT_TRUE(session().animTable.count(neighbour->object().Id()));

    // The nudge ends where it began, so the end position alone would not show that it happened.
    // The largest distance over the frames is kept instead.
    float farthest = 0;
    RunUntil([&] {
        farthest = std::max(farthest, eng::Vec2::Distance(neighbour->object().LocalPosition(), home));
        return !neighbour->animStarted;
    });
    EXPECT_GT(farthest, 0.1f) << "moved out";
    EXPECT_LT(farthest, 0.2f);
    EXPECT_EQ(neighbour->object().LocalPosition(), home) << "and back to where it was";
    EXPECT_GT(neighbour->Position().x, centre->Position().x - 1.0f);
}

TEST_F(ShotWaveTest, TheCentreBubbleNeverMoves) {
    BuildShot(LevelText(kRows));
    Ball* centerBall = At(1, 4);
    ASSERT_EQ(centerBall->object().Tag(), "centerball");
    const eng::Vec2 home = centerBall->Position();
    Wave(At(1, 5));
    EXPECT_TRUE(centerBall->animStarted) << "reached, and kept marked so that it is never nudged";
    // Checked after every frame, since a nudge that went out and came back would pass a single
    // check at the end.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        EXPECT_EQ(centerBall->Position(), home);
    }
}

TEST_F(ShotWaveTest, ABubbleLyingOnTheImpactPointDoesNotMove) {
    BuildShot(LevelText(kRows));
    Ball* impact = At(2, 2);
    const eng::Vec2 home = impact->Position();
    session().animTable.clear();
    // Impact point and bubble position are equal, so their difference is zero and gives no
    // direction to push in.
    impact->PlayHitAnimCorStart(impact->Position(), 0.15f);
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        EXPECT_EQ(impact->Position(), home);
    }
    EXPECT_FALSE(impact->animStarted);
}

TEST_F(ShotWaveTest, TheWaveReachesAtMost50Bubbles) {
    std::string full;
    // Nine rows of eleven make 99 bubbles, well over the limit of 50.
    for (int r = 0; r < 9; ++r) full += "1 3 1 3 1 3 1 3 1 3 1\n";
    BuildShot(LevelText(full));
    Wave(At(4, 5));
    EXPECT_EQ(session().animTable.size(), 50u);
    // Counted before any frame runs, so no nudge can have ended and cleared its mark.
    int moving = 0;
    for (eng::Object* o : engine().FindWithTag("Ball"))
        if (const Ball* b = Ball::Of(o); b && b->animStarted) ++moving;
    EXPECT_EQ(moving, 50);
}

}  // namespace
