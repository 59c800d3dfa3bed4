// Timer: one "EventTimeTick" every half second of real time; a long absence gives one tick, not many.
#include "core/timer.h"

#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine_fixture.h"

namespace {

int gTicks = 0;
void CountTick(int32_t arg) {
    gTicks += arg;
}

class TimerTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        gTicks = 0;
        EventManager::StartListening(EventManager::EVENT_TimeTick, &CountTick);
    }
    void TearDown() override { EventManager::StopListening(EventManager::EVENT_TimeTick, &CountTick); }
};

TEST_F(TimerTest, TicksEveryHalfSecondOfRealTimeAndOnceAfterALongAbsence) {
    engine().CreateObject("Timer")->Add<Timer>();
    // Frames of 0.3 s: the timer starts at 0.3 (next tick due after 0.8), then ticks at 0.9, 1.5, 2.1 —
    // the first frame past each stamp, the next stamp half a second after that frame.
    engine().Frame(0.3);
    for (int i = 0; i < 6; ++i) engine().Frame(0.3);
    EXPECT_EQ(gTicks, 3);
    engine().clock().SetTimeScale(0);  // game time stands still; real time goes on
    for (int i = 0; i < 4; ++i) engine().Frame(0.3);
    EXPECT_EQ(gTicks, 5) << "ticks follow real time";

    gTicks = 0;
    engine().Frame(60.0);  // a minute in the background arrives as one long frame
    EXPECT_EQ(gTicks, 1) << "missed ticks are not made up";
}

TEST_F(TimerTest, ASecondTimerRemovesItself) {
    engine().CreateObject("Timer")->Add<Timer>();
    eng::Ref<eng::Object> second(engine().CreateObject("Timer 2"));
    second->Add<Timer>();
    engine().Frame(0.3);
    EXPECT_FALSE(second);
    for (int i = 0; i < 4; ++i) engine().Frame(0.3);
    EXPECT_EQ(gTicks, 2) << "only one timer ticks";
}

}  // namespace
