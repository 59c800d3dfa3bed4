// Achievements in the running game: counting finished games, levels and scores, earning on the next map
// load (2 s later, with the pop-up and the gems), the window and the personal records.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "game/rewards/achievements_fixture.h"
#include "rewards/achievements/achievement_table.h"
#include "rewards/achievements/achievement_window.h"
#include "rewards/achievements/leaderboard_checker.h"

namespace achievements_test {
namespace {

// The three category totals add up to the table's size, 9 + 3 + 16 = 28, so a check filed under
// the wrong category fails here even when the overall count is still right.
TEST_F(AchievementsTest, StartUpBuildsTheTwentyEightChecksBeforeTheFirstGame) {
    Start();
    EXPECT_EQ(AchievementTable().size(), 28u);
    EXPECT_TRUE(AchievementManager::isAchievementsCheckInitialized);
    EXPECT_EQ(AchievementManager::achievementsCheck[CATEGORY::PlayGameCount].size(), 9u);
    EXPECT_EQ(AchievementManager::achievementsCheck[CATEGORY::GetScores].size(), 3u);
    EXPECT_EQ(AchievementManager::achievementsCheck[CATEGORY::CompleteLevel].size(), 16u);
    // Loading the map after the splash unloaded the achievement scene again.
    EXPECT_EQ(engine().GetScene(AchievementChecker::kAchievementScene), nullptr);
}

// An achievement passes through two states. Finishing a game marks it completed, and only a later
// map load turns that into unlocked, with the gem and the pop-up. FinishGame takes the score and
// the level won, with -1 for a lost game, so these five losses move nothing but the games-played
// count.
TEST_F(AchievementsTest, FifthGameCompletesWarmUpWhichPaysOneGemAboutTwoSecondsAfterTheNextMapLoad) {
    Start();
    for (int game = 1; game <= 4; ++game) FinishGame(100, -1);
    EXPECT_FALSE(Completed("Warm up!"));
    FinishGame(100, -1);
    EXPECT_TRUE(Completed("Warm up!"));
    EXPECT_EQ(engine().store().GetInt(AchievementChecker::kLevelsPlayedTotalKey), 5);
    const int gems = InitScript::Gems;

    // The delay is bracketed from both sides: nothing may be paid 1.8 s after the load, and
    // everything must be paid at 1.8 + 0.4 = 2.2 s.
    LoadMap();
    Seconds(1.8);
    EXPECT_FALSE(Unlocked("Warm up!"));
    EXPECT_EQ(InitScript::Gems, gems);
    Seconds(0.4);
    EXPECT_TRUE(Unlocked("Warm up!"));
    EXPECT_EQ(InitScript::Gems, gems + 1);
    EXPECT_NE(engine().Find("AchievementEarned"), nullptr);
    EXPECT_FALSE(AchievementChecker::isAnyAchievementComplete);
    EXPECT_TRUE(AchievementChecker::completedAchievements.empty());

    // Another map load pays nothing more.
    LoadMap();
    // Three seconds is longer than the delay, so a second earning started by this load would have
    // paid by now.
    Seconds(3);
    EXPECT_EQ(InitScript::Gems, gems + 1);
}

// A completion used to be dropped as soon as its earning was started: leaving the map within the 2 s lost
// it for good (a games-played count is never reached again).
TEST_F(AchievementsTest, LeavingTheMapBeforeTheEarningKeepsTheCompletionForTheNextMapLoad) {
    Start();
    for (int game = 1; game <= 5; ++game) FinishGame(100, -1);
    ASSERT_TRUE(Completed("Warm up!"));
    const int gems = InitScript::Gems;
    LoadMap();
    Seconds(1);
    // The map is left one second into the delay. The 3 s spent in the other scene run past the
    // moment the gem was due, which shows that the pending earning does not fire there and that
    // the completion outlives it.
    ASSERT_TRUE(engine().LoadScene("game"));
    Seconds(3);
    EXPECT_FALSE(Unlocked("Warm up!"));
    EXPECT_TRUE(Completed("Warm up!"));
    LoadMap();
    // The delay starts afresh with this load, so the second already waited on the first visit does
    // not count.
    Seconds(2.5);
    EXPECT_TRUE(Unlocked("Warm up!"));
    EXPECT_EQ(InitScript::Gems, gems + 1);
    // Once paid, the completion is taken off the list. If it stayed, the next map load would find
    // it again and could pay it twice.
    EXPECT_FALSE(Completed("Warm up!"));
}

// The goal is compared strictly: 10000 leaves it open and 10001 completes it. The last check makes
// sure that the same score does not also complete a second achievement.
TEST_F(AchievementsTest, AScoreEqualToTheGoalDoesNotCompleteItOneMoreDoes) {
    Start();
    FinishGame(10000, -1);
    EXPECT_FALSE(Completed("Novice winner"));
    FinishGame(10001, -1);
    EXPECT_TRUE(Completed("Novice winner"));
    EXPECT_FALSE(Completed("Bubble Master"));
}

// The count of played games goes up whatever the result, while level goals look only at a level
// that was won. The second game has the same score of 50, so the win on level 1 alone makes the
// difference.
TEST_F(AchievementsTest, ALostGameCountsAsPlayedButCompletesNoLevel) {
    Start();
    FinishGame(50, -1);
    EXPECT_EQ(AchievementChecker::LevelsPlayedTotal, 1);
    EXPECT_FALSE(AchievementChecker::isAnyAchievementComplete);
    FinishGame(50, 1);
    EXPECT_TRUE(Completed("Welcome in fruit world"));
}

TEST_F(AchievementsTest, TwoCompletedInOneGameBothPopUpAndPayEachAfterItsDelay) {
    Start();
    for (int game = 1; game <= 4; ++game) FinishGame(100, -1);
    // One finished game meets three goals at once: the count reaches 5, level 1 is won, and 12000
    // is above 10000.
    FinishGame(12000, 1);  // the fifth game, won on level 1 with a high score
    EXPECT_TRUE(Completed("Warm up!"));
    EXPECT_TRUE(Completed("Welcome in fruit world"));
    EXPECT_TRUE(Completed("Novice winner"));
    const int gems = InitScript::Gems;
    LoadMap();
    Seconds(2.5);
    // Each of the three pays one gem. They share one map load, so by 2.5 s all of their delays
    // have run out.
    EXPECT_EQ(InitScript::Gems, gems + 3);
    std::vector<eng::Object*> popups;
    // Find gives back a single object, so the pop-ups are counted by walking over all objects. One
    // pop-up replacing another would otherwise go unnoticed.
    for (eng::Object* o : engine().AllObjects())
        if (o->Name() == "AchievementEarned") popups.push_back(o);
    EXPECT_EQ(popups.size(), 3u);
}

TEST_F(AchievementsTest, ReplayingAnUnlockedLevelGoalDoesNothing) {
    Start();
    FinishGame(100, 5);
    EXPECT_TRUE(Completed("Explore Fruit Country"));
    LoadMap();
    Seconds(2.5);
    ASSERT_TRUE(Unlocked("Explore Fruit Country"));
    // The level goal is met a second time, but an unlocked achievement must not return to the
    // completed list, or every replay of level 5 would pay again.
    FinishGame(100, 5);
    EXPECT_FALSE(Completed("Explore Fruit Country"));
}

TEST_F(AchievementsTest, EarnedPopUpFadesInHoldsFadesOutAndGoes) {
    Start();
    FinishGame(100, 1);
    LoadMap();
    // The pop-up appears about 2 s after the load, so it is roughly 0.2 s old here. The ages in
    // the steps below count from that.
    Seconds(2.2);
    eng::Object* popup = engine().Find("AchievementEarned");
    ASSERT_NE(popup, nullptr);
    // The pop-up destroys itself at the end. The reference turns false when that happens, whereas
    // the raw pointer would be left dangling.
    const eng::Ref<eng::Object> ref(popup);
    auto alpha = [&] { return ref->Get<eng::CanvasGroup>()->alpha; };
    // At about 1.7 s of the 3 s fade-in the alpha should be near 0.57, and the bounds of 0.3 and
    // 0.7 leave room for frame rounding.
    Seconds(1.5);
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.7f);
    Seconds(2.5);  // faded in (3 s), holding
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Seconds(3.5);  // fading out
    EXPECT_LT(alpha(), 1.0f);
    // The pop-up would now be about 11.7 s old, well after its fade-out, so the object itself must
    // be gone and not merely transparent.
    Seconds(4);
    EXPECT_FALSE(ref);
}

TEST_F(AchievementsTest, MapButtonOpensTheWindowOnTheLevelsTabAndASecondPressOnlySlidesItIn) {
    Start();
    AchievementChecker::LoadAchievementScene(true);
    // The wait covers both the loading of the scene and the slide, so the position checked below
    // is the resting one, exactly 0.
    Seconds(1.5);
    eng::Scene* scene = engine().GetScene(AchievementChecker::kAchievementScene);
    ASSERT_NE(scene, nullptr);
    AchievementManager* manager = AchievementManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->achievementMenu->ActiveSelf());
    EXPECT_TRUE(manager->achievementView->Shown());
    EXPECT_EQ(manager->achievementView->object().LocalPosition().y, 0.0f);
    EXPECT_EQ(manager->activeButton->object().Name(), AchievementManager::kFirstTab);
    EXPECT_TRUE(manager->activeButton->achievementList->ActiveSelf());
    // The window builds rows for all 28 achievements, but the levels tab holds just the 16 of its
    // own category.
    EXPECT_EQ(manager->achievements.size(), 28u);
    EXPECT_EQ(manager->activeButton->achievementList->ChildCount(), 16u);

    manager->CloseAchievementManager();
    // After 0.6 s the view is already hidden while its scene is still loaded. Opening in this gap
    // has to cancel the unload, or the window would vanish while sliding in.
    Seconds(0.6);
    EXPECT_FALSE(manager->achievementView->Shown());
    // Opened again before the close's unload: the same window slides in and stays.
    AchievementChecker::LoadAchievementScene(true);
    Seconds(1.2);
    // The same instance shows that the second press reused the loaded scene and did not load
    // another copy over it.
    ASSERT_EQ(AchievementManager::Instance(), manager);
    EXPECT_TRUE(manager->achievementView->Shown());

    manager->CloseAchievementManager();
    // With no reopening this time the unload goes through. From here on the manager pointer is
    // dead and may not be used.
    Seconds(1);
    EXPECT_EQ(engine().GetScene(AchievementChecker::kAchievementScene), nullptr);
    EXPECT_EQ(AchievementManager::Instance(), nullptr);
}

TEST_F(AchievementsTest, BackKeyClosesTheWindowInsteadOfQuittingAndItSlidesInAgainLater) {
    Start();
    AchievementChecker::LoadAchievementScene(true);
    Seconds(1.5);
    AchievementManager* manager = AchievementManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The open window has to take the key before the map does, because on the map itself the key
    // would ask the game to quit.
    engine().Get<eng::Input>()->PushKeyDown(eng::Key::Escape);
    Seconds(1);
    EXPECT_FALSE(engine().QuitRequested());
    // Closing with the back key switches the menu off but leaves the manager in place, so the
    // pointer is still used below and the next opening works on the same window.
    EXPECT_FALSE(manager->achievementMenu->ActiveSelf());
    AchievementChecker::LoadAchievementScene(true);
    // Two frames are enough to start the slide but not to finish it. A window that simply
    // reappeared at its old place would already be at 0.
    Frames(2);
    EXPECT_GT(manager->achievementView->object().LocalPosition().y, 100.0f);  // coming in from its rest
    Seconds(1.2);
    EXPECT_EQ(manager->achievementView->object().LocalPosition().y, 0.0f);
    EXPECT_EQ(manager->achievementView->object().LocalScale().x, 1.0f);
}

TEST_F(AchievementsTest, TabsShowOneCategoryAtATime) {
    Start();
    AchievementChecker::LoadAchievementScene(true);
    Seconds(1.5);
    AchievementManager* manager = AchievementManager::Instance();
    ASSERT_NE(manager, nullptr);
    AchievementButton* levels = manager->activeButton.Get();
    AchievementButton* scores = engine().Find("GetScoresBtn")->Get<AchievementButton>();
    // Changing the category does three things together: it turns the new tab on, turns the old one
    // off and gives the scroll view the new tab's list. Without the last step the player would
    // scroll a list that is not shown.
    manager->ChangeCategory(*scores);
    EXPECT_TRUE(scores->On());
    EXPECT_FALSE(levels->On());
    EXPECT_EQ(manager->scrollRect->content.Get(), scores->achievementList.Get());
    EXPECT_EQ(scores->achievementList->ChildCount(), 3u);
}

// The two records are kept apart and each only rises. Level 4 comes from the first game and
// survives the later win on level 2, while the lost game raises the score from 3000 to 9000 and
// leaves the level alone.
TEST_F(AchievementsTest, PersonalRecordsKeepTheHighestLevelAndScore) {
    Start();
    FinishGame(3000, 4);
    FinishGame(2000, 2);
    FinishGame(9000, -1);
    EXPECT_EQ(engine().store().GetInt(LeaderboardChecker::kHighestMapKey), 4);
    EXPECT_EQ(engine().store().GetInt(LeaderboardChecker::kHighestScoreKey), 9000);
}

}  // namespace
}  // namespace achievements_test
