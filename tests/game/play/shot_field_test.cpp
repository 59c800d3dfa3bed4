// A shot's life outside the ordinary landing: leaving the field downwards or upwards, the push-out of an
// unused bubble after a win, a TRIPLE launch, and the flight of a freed pet.
#include <set>

#include "shot_fixture.h"

namespace {

// Puts bubbles into states that an ordinary landing does not reach and checks how they leave play.
// A test builds its level, takes a bubble from the launcher, the session or the board, moves it or
// calls its methods directly, and then steps the engine by frames or seconds. Bubbles expected to
// vanish are held through an eng::Ref, which turns false on removal, when a raw pointer would
// dangle.
class ShotFieldTest : public ShotTest {
protected:
    const std::string kRow = "1 3 1 3 1 3 1 3 1 3 1\n";

    // Releases the launch bubble straight up and puts it at `at` in flight.
    Ball* ShotAt(eng::Vec2 at) {
        Ball* shot = StartPlaying();
        if (!shot) return nullptr;
        Recolor(shot, ItemColor::GREEN);
        // The release goes through the pointer so that a turn is really in progress; the bubble is
        // moved only once it flies.
        Tap({0, 2});
        shot->object().SetPosition(at);
        return shot;
    }
};

TEST_F(ShotFieldTest, AShotBelowTheFieldIsRemovedAndTheTurnGoesBackToThePlayer) {
    BuildShot(LevelText(kRow));
    eng::Ref<Ball> shot(ShotAt({0, -7.2f}));
    ASSERT_TRUE(shot);
    Frames(2);
    EXPECT_FALSE(shot) << "removed below y = -7";
    EXPECT_EQ(GameEvent::Status(), GameState::Playing);
    EXPECT_FALSE(session().newBall2) << "the next release is accepted";
}

TEST_F(ShotFieldTest, AShotAboveTheFieldStopsWhenABubbleIsBelowItAndIsDestroyedOnAnEmptyField) {
    {
        BuildShot(LevelText(kRow));
        Ball* shot = ShotAt({0, 10.5f});
        Frames(1);
        EXPECT_FALSE(shot->setTarget) << "the field's first bubble lies below it: it stops and searches";
        // After one frame the search may still be running or may already have found its cell, so
        // either state passes.
        EXPECT_TRUE(shot->findMesh || shot->square);
    }
    Reload();
    BuildShot(LevelText("0 0 0 0 0 0 0 0 0 0 0\n"));
    eng::Ref<Ball> shot(ShotAt({0, 10.5f}));
    Frames(1);
    EXPECT_TRUE(!shot || shot->Destroyed()) << "nothing left to land on: the shot is destroyed";
    EXPECT_EQ(GameEvent::Status(), GameState::Playing);
}

TEST_F(ShotFieldTest, APushedOutBubbleAimsAtOneOfSixPointsAndPopsAfterSixTenthsOfASecond) {
    BuildShot(LevelText(kRow, 30));
    StartPlaying();
    std::set<float> aims;
    // Forty pushes should bring up all six x values: if they are equally likely, a given one is
    // missed with a chance of (5/6)^40, about 0.0007. Comparing whole sets fails on a missing
    // value as well as on an extra one.
    for (int i = 0; i < 40; ++i) {
        Ball* ball = Ball::Of(session().createFirstBall({-1.3f, -6.0f}));
        ASSERT_NE(ball, nullptr);
        ball->PushBallAFterWin();
        EXPECT_FLOAT_EQ(ball->target.y, 2.0f);
        aims.insert(ball->target.x);
        EXPECT_EQ(ball->object().Tag(), "Destroy");
        EXPECT_FALSE(ball->Box()->InWorld());
    }
    EXPECT_EQ(aims, (std::set<float>{-3, -2, -1, 0, 1, 2}));
    // Lets the forty bubbles pop first, or their points would leak into the score difference
    // measured below.
    Advance(0.7);

    Ball* ball = Ball::Of(session().createFirstBall({-1.3f, -6.0f}));
    eng::Ref<Ball> ref(ball);
    const int before = mainscript::Score();
    ball->PushBallAFterWin();
    Advance(0.3);
    EXPECT_GT(ball->Position().y, -6.0f) << "it flies";
    EXPECT_FALSE(ball->Destroyed());
    // 0.3 + 0.35 = 0.65 s, just past the moment of the pop.
    Advance(0.35);
    EXPECT_FALSE(ref) << "popped and removed";
    EXPECT_EQ(mainscript::Score(), before + Ball::kDefaultScore);
}

TEST_F(ShotFieldTest, ATripleLaunchSpendsOneMoveAndFiresThreeBubbles) {
    BuildShot(LevelText(kRow));
    Ball* shot = StartPlaying();
    shot->PowerUp(Powerups::TRIPLE);
    // The aim line is not built here, so the aim points of the two side lines are set by hand
    // before the release.
    session().collidingPoints[1] = {1.5f, 2};
    session().collidingPoints[2] = {-1.5f, 2};
    const float moves = LevelData::LimitAmount();
    Tap({0, 2});
    EXPECT_FLOAT_EQ(LevelData::LimitAmount(), moves - 1);
    std::vector<Ball*> flying;
    for (eng::Object* o : engine().FindWithTag("Ball"))
        if (Ball* b = Ball::Of(o); b && b->setTarget) flying.push_back(b);
    ASSERT_EQ(flying.size(), 3u);
    std::set<int> lines;
    for (Ball* b : flying) {
        lines.insert(b->num);
        EXPECT_EQ(b->PowerUp(), Powerups::TRIPLE);
    }
    EXPECT_EQ(lines, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(session().newBall.Get(), &shot->object()) << "the main shot is the shot of the turn";
}

TEST_F(ShotFieldTest, AFreedPetReachesTheIconAfterHalfASecondAndIsRemovedAfterSixTenths) {
    BuildShot(LevelText("3 3 3 9 0 0 0 0 0 0 0\n"));
    GameEvent::SetStatus(GameState::Playing);
    Ball* pet = At(0, 3);
    eng::Ref<Ball> ref(pet);
    const eng::Vec2 icon = engine().Find("Target_Icon")->Position();
    const int rescued = LevelData::GetTargetCount();
    pet->FlyToTarget();
    // The rescue counts at take-off, before the pet reaches the icon.
    EXPECT_EQ(LevelData::GetTargetCount(), rescued + 1);
    Advance(0.5);
    ASSERT_TRUE(ref);
    EXPECT_NEAR(pet->Position().x, icon.x, 0.05f);
    EXPECT_NEAR(pet->Position().y, icon.y, 0.05f);
    Advance(0.12);
    EXPECT_FALSE(ref) << "gone after 0.6 s";
}

}  // namespace
