// Speed control of a flying shot, every physics step: between 15 and 20 units a second, never rising
// slower than 1.7; and the reflection at the side walls with homing on the predicted bubble.
#include <cmath>

#include "shot_fixture.h"

namespace {

class ShotSpeedTest : public ShotTest {
protected:
    // Puts the launch bubble in flight at `at` with velocity `v`, heading for `target`.
    Ball* Flying(eng::Vec2 at, eng::Vec2 v, eng::Vec2 target = {0, 100}) {
        Ball* shot = StartPlaying();
        if (!shot) return nullptr;
        engine().tweens().KillAll(&shot->object());
        shot->object().SetPosition(at);
        shot->target = target;
        shot->setTarget = true;
        shot->object().Get<eng::Rigidbody>()->SetVelocity(v);
        return shot;
    }
    eng::Vec2 Velocity(Ball* shot) { return shot->object().Get<eng::Rigidbody>()->Velocity(); }
};

TEST_F(ShotSpeedTest, TheNextPhysicsStepBringsTheSpeedIntoItsLimits) {
    struct Case {
        eng::Vec2 v;
        eng::Vec2 expected;
    };
    const Case cases[] = {
        {{0, 25}, {0, 20}},       // too fast: 20
        {{12, 16}, {12, 16}},     // 20: kept
        {{3, 4}, {9, 12}},        // too slow: 15
        {{0, 0}, {0, 0}},         // a still shot stays still
        {{-15, 1}, {-15, 1.7f}},  // fast enough but rising slower than 1.5: 1.7
        {{18, -1}, {18, -1}},     // falling slowly: kept
        {{0, 1.6f}, {0, 15}},     // slow, raised to 15 straight up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v.x << ", " << c.v.y);
        Reload();
        BuildShot(LevelText("1 0 0 0 0 0 0 0 0 0 0\n"));
        Ball* shot = Flying({0, 0}, c.v);
        ASSERT_NE(shot, nullptr);
        shot->FixedUpdate();
        EXPECT_NEAR(Velocity(shot).x, c.expected.x, 1e-3f);
        EXPECT_NEAR(Velocity(shot).y, c.expected.y, 1e-3f);
    }
}

TEST_F(ShotSpeedTest, NoSpeedControlWhilePausedBeforeTheDropDownTimeOrAtTheTarget) {
    struct Case {
        const char* name;
        bool paused;
        float dropDownAhead;
        bool atTarget;
    };
    for (const Case c : {Case{"paused", true, 0, false}, Case{"before the drop-down time", false, 5, false},
                         Case{"at its target", false, 0, true}}) {
        SCOPED_TRACE(c.name);
        Reload();
        BuildShot(LevelText("1 0 0 0 0 0 0 0 0 0 0\n"));
        Ball* shot = Flying({0, 0}, {0, 3}, c.atTarget ? eng::Vec2{0, 0} : eng::Vec2{0, 100});
        ASSERT_NE(shot, nullptr);
        shot->isPaused = c.paused;
        session().dropDownTime = static_cast<float>(engine().clock().Time()) + c.dropDownAhead;
        shot->FixedUpdate();
        EXPECT_EQ(Velocity(shot), (eng::Vec2{0, 3}));
    }
}

TEST_F(ShotSpeedTest, TheGameOverStateStopsTheFlightStep) {
    BuildShot(LevelText("1 0 0 0 0 0 0 0 0 0 0\n"));
    Ball* shot = Flying({0, 0}, {0, 3});
    GameEvent::Instance->gameStatus = GameState::GameOver;
    shot->FixedUpdate();
    EXPECT_EQ(Velocity(shot), (eng::Vec2{0, 3}));
}

TEST_F(ShotSpeedTest, ASideWallReflectsTheShotOnceAndAPredictedBounceHomesOnItsBubble) {
    BuildShot(LevelText("3 3 3 3 3 3 3 3 3 3 3\n"));
    // Right wall, no predicted bounce: mirrored.
    Ball* shot = Flying({3.65f, 0}, {9, 12}, {5, 10});
    shot->FixedUpdate();
    EXPECT_EQ(shot->target, (eng::Vec2{-5, 10}));
    EXPECT_EQ(Velocity(shot), (eng::Vec2{-9, 12}));
    shot->object().Get<eng::Rigidbody>()->SetVelocity({9, 12});
    shot->FixedUpdate();
    EXPECT_EQ(Velocity(shot), (eng::Vec2{9, 12}))
        << "the mirrored target keeps the wall from reflecting twice";

    // Left wall with a predicted bounce: re-aimed at the bubble's centre at speed 10.
    Ball* aimed = At(0, 2);
    shot->touchTheBorder = true;
    shot->targetBall = aimed;
    shot->object().SetPosition({-3.65f, 0});
    shot->target = {-5, 10};
    shot->SwitchVelocity();
    EXPECT_EQ(shot->target, aimed->Position());
    const eng::Vec2 v = Velocity(shot);
    EXPECT_NEAR(v.Length(), 10.0f, 1e-3f);
    const eng::Vec2 towards = (aimed->Position() - shot->Position()).Normalized();
    EXPECT_NEAR(v.x / 10, towards.x, 1e-4f);
    EXPECT_NEAR(v.y / 10, towards.y, 1e-4f);
    // A step later the shot has left the wall behind.
    shot->object().SetPosition({-3.2f, 0.2f});
    shot->FixedUpdate();
    EXPECT_NEAR(Velocity(shot).Length(), 15.0f, 1e-3f) << "the next speed control raises it";
}

TEST_F(ShotSpeedTest, AFlyingShotKeepsBetween15And20UnitsASecond) {
    BuildShot(LevelText("3 3 3 3 3 3 3 3 3 3 3\n"));
    Ball* shot = StartPlaying();
    Recolor(shot, ItemColor::GREEN);
    Tap({1.0f, 3.0f});
    ASSERT_TRUE(shot->setTarget);
    Frames(3);
    for (int i = 0; i < 10 && shot->setTarget; ++i) {
        const float s = Velocity(shot).Length();
        EXPECT_GE(s, 15.0f - 1e-3f);
        EXPECT_LE(s, 20.0f + 1e-3f);
        Frames(1);
    }
}

}  // namespace
