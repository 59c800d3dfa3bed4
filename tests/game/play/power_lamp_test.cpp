// The power-up lamps: filling from bursts of their colour in the right states, lighting up, and giving
// their power-up to the launch bubble.

#include "engine/base/log.h"
#include "power_fixture.h"

namespace {

// Fills a lamp by raising Ball::OnBallDestroyed, then taps it to hand its power-up to the launch
// bubble. Most tests raise the event directly, with no bubble bursting; one destroys placed
// bubbles to show that real bursts reach the lamp too. BuildPower has to come first, because
// FireLamp dereferences the lamp it finds in the scene and the gauge grows only in certain session
// states.
class PowerLamp : public PowerTest {
protected:
    Lamp& FireLamp() { return *Component<Lamp>("Lamp1"); }
    // Raises the burst event n times without touching the board. It hides the fixture's Burst,
    // which asks whether a bubble has burst, so that one cannot be called unqualified in these
    // tests.
    void Burst(ItemColor c, int n) {
        for (int i = 0; i < n; ++i) Ball::OnBallDestroyed.Invoke(c);
    }
};

TEST_F(PowerLamp, FillsOnTheFifteenthBurstOfItsColour) {
    BuildPower();
    Lamp& lamp = FireLamp();
    ASSERT_EQ(lamp.colorLamp, ItemColor::RED);
    EXPECT_EQ(lamp.Gauge(), 0);
    EXPECT_FALSE(lamp.light->ActiveSelf());
    Burst(ItemColor::BLUE, 20);
    EXPECT_EQ(lamp.Gauge(), 0) << "other colours do not count";
    // One short of the fifteen a full gauge takes; the twenty blue ones before it added nothing.
    Burst(ItemColor::RED, 14);
    EXPECT_LT(lamp.Gauge(), 1);
    EXPECT_FALSE(lamp.light->ActiveSelf());
    Burst(ItemColor::RED, 1);
    EXPECT_EQ(lamp.Gauge(), 1.0f);
    EXPECT_TRUE(lamp.light->ActiveSelf());
    // Twenty reds in total, yet the gauge stops at 1 rather than going on to 20/15.
    Burst(ItemColor::RED, 5);
    EXPECT_EQ(lamp.Gauge(), 1.0f);
}

TEST_F(PowerLamp, CountsOnlyWhilePlayingOrBlocked) {
    struct Case {
        GameState state;
        bool counts;
    };
    for (const Case& c : {Case{GameState::Playing, true}, Case{GameState::BlockedGame, true},
                          Case{GameState::PlayMenu, false}, Case{GameState::Pause, false},
                          Case{GameState::WinProccess, false}, Case{GameState::PreFailed, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        BuildPower();
        GameEvent::Instance->gameStatus = c.state;
        Burst(ItemColor::RED, 15);
        EXPECT_EQ(FireLamp().Gauge() == 1.0f, c.counts);
    }
}

TEST_F(PowerLamp, RealBurstsFillIt) {
    BuildPower();
    // 11 in row 0 and 4 in row 1 make the 15 reds of one full gauge.
    for (int c = 0; c < 11; ++c) Place(0, c, code::kRed);
    for (int c = 0; c < 4; ++c) Place(1, c, code::kRed);
    for (eng::Object* o : engine().FindWithTag("Ball"))
        if (Ball* b = Ball::Of(o)) b->destroy();
    EXPECT_EQ(FireLamp().Gauge(), 1.0f);
}

TEST_F(PowerLamp, ATapChargesTheLaunchBubble) {
    BuildPower();
    Lamp& lamp = FireLamp();
    Ball* launch = PlaceInLaunchSlot(ItemColor::BLUE);
    lamp.OnClick();
    EXPECT_EQ(launch->PowerUp(), Powerups::NONE) << "an empty lamp does nothing";
    Burst(ItemColor::RED, 15);
    lamp.OnClick();
    EXPECT_EQ(launch->PowerUp(), Powerups::FIRE);
    EXPECT_EQ(launch->Type(), ItemTypes::Extra);
    EXPECT_EQ(launch->itemKind->sprite, "power_fire");
    // The tap uses up the whole charge, so the lamp has to be filled again from zero.
    EXPECT_EQ(lamp.Gauge(), 0);
    EXPECT_FALSE(lamp.light->ActiveSelf());
    EXPECT_TRUE(lamp.lightningEffect->ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !lamp.lightningEffect->ActiveSelf(); }, 3.0))
        << "the lightning hides itself when its sparks are gone";
}

TEST_F(PowerLamp, ATapThatDoesNotQualifyLeavesTheLampFull) {
    struct Case {
        const char* what;
        bool rainbow;
        Powerups carried;
        GameState state;
    };
    // Each case breaks one condition for a tap. The rainbow bubble carries no power-up, so the
    // lamp has to refuse it for its boost and not for what PowerUp() returns.
    for (const Case& c : {Case{"rainbow", true, Powerups::NONE, GameState::Playing},
                          Case{"carrying", false, Powerups::GROW, GameState::Playing},
                          Case{"blocked", false, Powerups::NONE, GameState::BlockedGame}}) {
        SCOPED_TRACE(c.what);
        BuildPower();
        Lamp& lamp = FireLamp();
        Ball* launch = PlaceInLaunchSlot(ItemColor::BLUE);
        if (c.rainbow) launch->SetBoost(BoostType::ColorBallBoost);
        if (c.carried != Powerups::NONE) launch->PowerUp(c.carried);
        // Filled while still Playing, so that only the tap meets the state under test.
        Burst(ItemColor::RED, 15);
        GameEvent::Instance->gameStatus = c.state;
        lamp.OnClick();
        EXPECT_EQ(lamp.Gauge(), 1.0f);
        EXPECT_EQ(launch->PowerUp(), c.carried);
        EXPECT_TRUE(lamp.light->ActiveSelf());
    }
}

TEST_F(PowerLamp, HidesWhenTheLevelDoesNotOfferItsPowerUp) {
    BuildPower();
    // Changed after the board is built: the second entry belongs to Lamp2, which has to notice on
    // a later frame.
    LevelData::powerups = {1, 0, 1, 1};
    Frames(1);
    EXPECT_TRUE(engine().Find("Lamp1"));
    EXPECT_FALSE(engine().Find("Lamp2")) << "GROW is not offered";
    // A hidden lamp no longer listens.
    Burst(ItemColor::GREEN, 15);
    EXPECT_EQ(Component<Lamp>("Lamp3")->Gauge(), 0);
}

TEST_F(PowerLamp, ALampWithoutColourSaysSo) {
    BuildPower();
    eng::Object* o = engine().CreateObject("BareLamp");
    // Only the power-up is set; colorLamp keeps its default, which the lamp reports in the log.
    o->Add<Lamp>()->powerup = Powerups::FIRE;
    Frames(2);
    EXPECT_TRUE(log().Contains("lamp's color not defined"));
}

}  // namespace
