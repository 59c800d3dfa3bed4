// Every shot the launcher fires flies: from any pointer position the release either fires nothing or
// gives the shot a finite velocity of a real speed, and a launch whose aim point gives no direction goes
// straight up instead of sitting at the launcher.
#include <cmath>
#include <limits>

#include "shot_fixture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class ShotLaunchDirectionTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        BuildShot(LevelText("1 0 0 0 0 0 0 0 0 0 10\n"));
    }
    eng::Vec2 Velocity(Ball* shot) { return shot->object().Get<eng::Rigidbody>()->Velocity(); }

    // After a launch the next physics steps bring the shot up to its flying speed.
    void ExpectFlying(Ball* shot) {
        ASSERT_TRUE(shot->launched);
        Frames(3);
        const eng::Vec2 v = Velocity(shot);
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << v.x << ", " << v.y;
        EXPECT_GE(v.Length(), 14.9f) << v.x << ", " << v.y;
    }
};

// A shot released with a pointer position that was not a number was launched with no velocity: it sat
// at the launcher with the session BlockedGame for ever.
TEST_F(ShotLaunchDirectionTest, EveryPointerPositionFiresAFlyingShotOrNothing) {
    struct Case {
        const char* name;
        eng::Vec2 screen;
    };
    const Case cases[] = {
        {"screen centre", {kScreenW / 2.0f, kScreenH / 2.0f}},
        {"top left corner", {0, 0}},
        {"top right corner", {kScreenW, 0}},
        {"bottom edge", {kScreenW / 2.0f, kScreenH}},
        {"far off the screen", {-1e7f, -1e7f}},
        {"far above the screen", {kScreenW / 2.0f, -1e9f}},
        {"not a number", {kNaN, kNaN}},
        {"x not a number", {kNaN, kScreenH / 3.0f}},
        {"infinite", {kInf, -kInf}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        Ball* shot = StartPlaying();
        ASSERT_NE(shot, nullptr);
        const eng::Ref<Ball> ref(shot);
        input_->PushPointerDown(c.screen);
        Frames(1);
        input_->PushPointerUp(c.screen);
        Frames(1);
        ASSERT_TRUE(ref);
        if (!shot->launched) {
            EXPECT_EQ(GameEvent::Status(), GameState::Playing) << "nothing fired, the turn stays open";
            continue;
        }
        ExpectFlying(shot);
    }
    // A sweep over the release band, a little over the screen's width, hits the launcher from every side.
    for (float x = -6; x <= 6; x += 1.5f)
        for (float y = -2.45f; y < 6; y += 1.1f) {
            SCOPED_TRACE(testing::Message() << "world " << x << ", " << y);
            Reload();
            Ball* shot = StartPlaying();
            ASSERT_NE(shot, nullptr);
            Tap({x, y});
            ExpectFlying(shot);
        }
}

TEST_F(ShotLaunchDirectionTest, AnAimPointWithoutDirectionLaunchesStraightUp) {
    struct Case {
        const char* name;
        eng::Vec2 offset;
    };
    const Case cases[] = {
        {"the launch bubble itself", {0, 0}},
        {"a hair away", {0.001f, 0}},
        {"not a number", {kNaN, 1}},
        {"infinitely far", {kInf, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        Ball* shot = StartPlaying();
        ASSERT_NE(shot, nullptr);
        engine().tweens().KillAll(&shot->object());
        shot->StartBall(shot->Position() + c.offset, nullptr, false, true);
        ExpectFlying(shot);
        EXPECT_NEAR(Velocity(shot).x, 0, 1e-3f) << "straight up";
        EXPECT_GT(Velocity(shot).y, 0);
    }
    Reload();
    Ball* shot = StartPlaying();
    ASSERT_NE(shot, nullptr);
    engine().tweens().KillAll(&shot->object());
    shot->StartBall(shot->Position() + eng::Vec2{3e30f, 3e30f}, nullptr, false, true);
    ExpectFlying(shot);
    EXPECT_NEAR(Velocity(shot).x, Velocity(shot).y, 1e-2f) << "a huge but finite aim keeps its direction";
}

}  // namespace
