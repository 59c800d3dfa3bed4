// The lives refill countdown: the resume check against the exit time, the tick and its one-second rule,
// the clock texts, going to the background and coming back, and unreadable stored times.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/datetime/timespan.h"
#include "engine/ui/text.h"
#include "inventory_fixture.h"
#include "progress/life_clock.h"

namespace progress_test {
namespace {

class LivesRefill : public InventoryTest {
protected:
    // A returning player with `lifes` of 5 and 400 s on the countdown, away for `away` seconds; the
    // inventory and label are created and one frame runs.
    LIFESAddCounter* ReturnAfter(double away, int lifes = 3) {
        StorePlayer(lifes, 400, away);
        MakeInventory();
        LIFESAddCounter* label = MakeLabel();
        Frames(1);
        return label;
    }
    // Starting from what is stored, the countdown goes on where it was and nothing is logged.
    void ExpectNoTimeAway() {
        store().Save();
        MakeInventory();
        MakeLabel();
        Frames(1);
        EXPECT_EQ(InitScript::Lifes, 3);
        EXPECT_NEAR(InitScript::RestLifeTimer, 400.0f, 0.05f);
        EXPECT_EQ(InitScript::DateOfExit, "06/15/2026 12:00:00");
        EXPECT_TRUE(log().Lines().empty());
    }
};

TEST_F(LivesRefill, AwayLessThanTheRunningTimerOnlyCountsItDown) {
    LIFESAddCounter* label = ReturnAfter(300);

    EXPECT_EQ(InitScript::Lifes, 3);
    EXPECT_NEAR(InitScript::RestLifeTimer, 100.0f, 0.05f);  // one frame of 1/60 s counted as well
    EXPECT_EQ(label->Shown(), "01:39");
    EXPECT_TRUE(label->Started());
}

TEST_F(LivesRefill, AwayBeyondTheTimerAddsOneLifeAndRestartsTheFullInterval) {
    LIFESAddCounter* label = ReturnAfter(700);  // 700 s <= 2 missing lives x 960 s

    EXPECT_EQ(InitScript::Lifes, 4);
    EXPECT_EQ(store().GetInt("Lifes"), 4);
    // The 300 s beyond the running timer are not carried over.
    EXPECT_NEAR(InitScript::RestLifeTimer, 960.0f, 0.05f);
    EXPECT_EQ(label->Shown(), "15:59");
}

TEST_F(LivesRefill, AwayLongerThanAllMissingLivesNeedRefillsEveryLife) {
    LIFESAddCounter* label = ReturnAfter(2000);  // 2000 s > 2 x 960 s

    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_EQ(store().GetInt("Lifes"), 5);
    EXPECT_EQ(InitScript::RestLifeTimer, 0.0f);
    EXPECT_EQ(label->Shown(), "   Full");
    EXPECT_FALSE(label->Started());
}

TEST_F(LivesRefill, AwayJustUnderTheTimeAllMissingLivesNeedStillCountsDown) {
    ReturnAfter(2 * 960 - 1);
    EXPECT_EQ(InitScript::Lifes, 4);
}

TEST_F(LivesRefill, FullLivesShowFullAndRunNoResumeCheck) {
    LIFESAddCounter* label = ReturnAfter(5000, 5);
    EXPECT_EQ(label->Shown(), "   Full");
    EXPECT_FALSE(label->Started());
}

TEST_F(LivesRefill, TickAddsALifeAtOneSecondNotZero) {
    StorePlayer(3, 0, 0);
    MakeInventory();
    LIFESAddCounter* label = MakeLabel();

    struct Case {
        float timer;
        float tick;
        int lifes;
        float timerAfter;
    };
    const Case cases[] = {
        {2.5f, 1.0f, 3, 1.5f},     // above one second: still counting
        {2.0f, 1.0f, 4, 960.0f},   // exactly one second left: a life, full interval again
        {1.5f, 1.0f, 4, 960.0f},   // below one second
        {0.0f, 10.0f, 3, 950.0f},  // a stopped countdown restarts at the full interval first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        InitScript::Lifes = 3;
        InitScript::RestLifeTimer = c.timer;
        label->TimeCount(c.tick);
        EXPECT_EQ(InitScript::Lifes, c.lifes);
        EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, c.timerAfter);
    }
}

TEST_F(LivesRefill, TickAtFullLivesAddsNone) {
    MakeInventory();  // first start: full
    LIFESAddCounter* label = MakeLabel();
    InitScript::RestLifeTimer = 1.0f;
    label->TimeCount(0.5f);
    EXPECT_EQ(InitScript::Lifes, 5);
}

TEST_F(LivesRefill, RunningCountdownAddsALifePerIntervalOfPlay) {
    StorePlayer(3, 0, 0);
    MakeInventory();
    MakeLabel();
    Advance(958.0);
    EXPECT_EQ(InitScript::Lifes, 3);
    Advance(2.0);
    EXPECT_EQ(InitScript::Lifes, 4);
    EXPECT_EQ(store().GetInt("Lifes"), 4);
}

TEST_F(LivesRefill, IntervalIsHoursMinutesAndSecondsOfTheConfiguration) {
    MakeInventory();
    EXPECT_FLOAT_EQ(MakeLabel()->TotalTimeForRestLife(), 960.0f);
}

TEST(LifeClockText, PartsAreRoundedDown) {
    struct Case {
        float seconds;
        bool withHours;
        const char* text;
    };
    const Case cases[] = {
        {959.0f, false, "15:59"},     // one second into the default 960 s interval
        {3599.0f, true, "00:59:59"},  // one second into 1 h 0 min 0 s
        {99.99f, false, "01:39"},    {0.4f, false, "00:00"},
        {3725.7f, true, "01:02:05"}, {3725.7f, false, "62:05"},
        {-3.0f, false, "00:00"},     {std::numeric_limits<float>::quiet_NaN(), true, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LifeClockText(c.seconds, c.withHours), c.text);
    }
}

TEST_F(LivesRefill, LabelShowsHoursWhenTheIntervalHasAnHoursPart) {
    LevelEditorBase::CreateFromText(
        R"({"TotalTimeForRestLifeHours": 1, "TotalTimeForRestLifeMin": 0, "TotalTimeForRestLifeSec": 0, "items": []})",
        "test economy");
    StorePlayer(4, 0, 0);
    MakeInventory();
    LIFESAddCounter* label = MakeLabel();
    Frames(1);
    EXPECT_EQ(label->Shown(), "00:59:59");
}

TEST_F(LivesRefill, LabelWritesItsTextWidget) {
    StorePlayer(3, 400, 300);
    MakeInventory();
    eng::Object* o = engine().CreateObject("LivesTime");
    eng::Text* text = o->Add<eng::Text>();
    LIFESAddCounter* label = o->Add<LIFESAddCounter>();
    Frames(1);
    EXPECT_EQ(text->text, "01:39");
    EXPECT_EQ(label->Shown(), "01:39");
}

// ---- background and foreground ----

TEST_F(LivesRefill, GoingToTheBackgroundStoresTheStateAndTheExitTime) {
    StorePlayer(3, 400, 0, 31);
    MakeInventory();
    MakeLabel();
    Advance(10.0);
    const std::string now = engine().clock().Now().ToGeneralText();

    engine().Pause(true);

    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_NEAR(store().GetFloat("RestLifeTimer"), 390.0f, 0.1f);
    EXPECT_EQ(store().GetInt("Lifes"), 3);
    EXPECT_EQ(store().GetInt("Gems"), 31);
    EXPECT_EQ(store().GetString("DateOfExit"), now);
    EXPECT_EQ(InitScript::DateOfExit, now);
}

TEST_F(LivesRefill, ComingBackChargesTheTimeSpentInTheBackground) {
    StorePlayer(3, 400, 0);
    MakeInventory();
    LIFESAddCounter* label = MakeLabel();
    Frames(1);
    engine().Pause(true);
    engine().clock().Jump(eng::TimeSpan(0, 11, 40));  // 700 s away
    engine().Pause(false);
    EXPECT_FALSE(label->Started());

    Frames(1);

    EXPECT_EQ(InitScript::Lifes, 4);
    EXPECT_NEAR(InitScript::RestLifeTimer, 960.0f, 0.05f);
}

TEST_F(LivesRefill, ShowingTheLabelAgainRunsTheResumeCheckAgain) {
    StorePlayer(3, 400, 0);
    MakeInventory();
    LIFESAddCounter* label = MakeLabel();
    Frames(1);
    ASSERT_TRUE(label->Started());
    label->object().SetActive(false);
    label->object().SetActive(true);
    EXPECT_FALSE(label->Started());
}

TEST_F(LivesRefill, ClosedAndReopenedLaterChargesTheTimeAway) {
    StorePlayer(3, 400, 0);
    MakeInventory();
    MakeLabel();
    Advance(100.5);  // 299.5 s left; the exit is stored in whole seconds as 12:01:40
    CloseAndReopen();
    engine().clock().Jump(eng::TimeSpan(0, 0, 200));  // 100 s after the stored exit
    MakeInventory();
    LIFESAddCounter* label = MakeLabel();
    Frames(1);

    EXPECT_EQ(InitScript::Lifes, 3);
    EXPECT_NEAR(InitScript::RestLifeTimer, 199.5f, 0.1f);
    EXPECT_EQ(label->Shown(), "03:19");
}

TEST_F(LivesRefill, LeavingTheGameSceneKeepsTheExitTimeOfTheMap) {
    engine().RegisterScene("game", [](eng::Engine&, eng::Scene&) {});
    StorePlayer(3, 400, 0);
    const std::string mapExit = store().GetString("DateOfExit");
    engine().LoadScene("game");
    MakeInventory();
    Advance(5.0);
    engine().LoadScene("game");  // the instance of the game scene is deactivated

    EXPECT_EQ(store().GetString("DateOfExit"), mapExit);
    EXPECT_EQ(store().GetInt("Lifes"), 3);
}

TEST_F(LivesRefill, QuittingNotesTheExitTime) {
    MakeInventory();
    MakeLabel();
    Advance(3.0);
    engine().Quit();
    EXPECT_EQ(InitScript::DateOfExit, engine().clock().Now().ToGeneralText());
}

// ---- stored times that cannot be used ----

TEST_F(LivesRefill, UnreadableExitTimeIsLoggedCountsNoTimeAwayAndKeepsTheRest) {
    StorePlayer(3, 400, 0, 77);
    store().SetInt("AimBoost", 2);
    store().SetString("DateOfExit", "yesterday-ish");
    store().Save();
    MakeInventory();
    LIFESAddCounter* label = MakeLabel();
    Frames(1);

    EXPECT_TRUE(log().Contains("yesterday-ish"));
    EXPECT_EQ(InitScript::Lifes, 3);
    EXPECT_NEAR(InitScript::RestLifeTimer, 400.0f, 0.05f);
    EXPECT_EQ(InitScript::Gems, 77);
    EXPECT_EQ(InitScript::AimBoost, 2);
    EXPECT_EQ(InitScript::DateOfExit, engine().clock().Now().ToGeneralText());
    EXPECT_EQ(label->Shown(), "06:39");

    engine().Pause(true);
    EXPECT_EQ(store().GetString("DateOfExit"), engine().clock().Now().ToGeneralText());
    EXPECT_EQ(store().GetInt("Gems"), 77);
}

TEST_F(LivesRefill, EmptyExitTimeTakesNow) {
    StorePlayer(3, 400, 0);
    store().SetString("DateOfExit", "");
    ExpectNoTimeAway();
}

TEST_F(LivesRefill, MinimumExitTimeTakesNow) {
    StorePlayer(3, 400, 0);
    store().SetString("DateOfExit", "01/01/0001 00:00:00");
    ExpectNoTimeAway();
}

TEST_F(LivesRefill, ExitTimeInTheFutureDoesNotWindTheCountdownUp) {
    StorePlayer(3, 400, -3000);  // the device clock was set back since the exit
    MakeInventory();
    MakeLabel();
    Frames(1);
    EXPECT_EQ(InitScript::Lifes, 3);
    EXPECT_NEAR(InitScript::RestLifeTimer, 400.0f, 0.05f);
}

TEST_F(LivesRefill, LabelWithoutInventoryLogsAndStaysIdle) {
    LIFESAddCounter* label = MakeLabel();
    Frames(2);
    EXPECT_TRUE(log().Contains("needs an InitScript"));
    EXPECT_EQ(label->Shown(), "");
}

}  // namespace
}  // namespace progress_test
