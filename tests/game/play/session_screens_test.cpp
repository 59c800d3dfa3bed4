// The pre-play banner of the session.

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/play/session_fixture.h"
#include "progress/menus/pre_play_banner.h"

namespace {

// Loads the level and runs until the banner is up.
void ToBanner(SessionTest& t) {
    // The result of RunUntil is dropped, so running out of the 5 seconds shows only in what the
    // caller checks next.
    t.RunUntil([] { return GameEvent::Status() == GameState::PrePlayBanner; }, 5.0);
}

TEST_F(SessionTest, TheBannerResumesAtTheEndOfItsOpeningAnimation) {
    Load(fixture_level::kPets);
    ToBanner(*this);
    ASSERT_EQ(Status(), GameState::PrePlayBanner);
    PrePlayBanner* banner = engine().FindComponent<PrePlayBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->Waiting());
    // The two steps bracket the end of the opening animation: at 1.3 s the banner still holds the
    // session, at 1.7 s it has let go. The 1.1 s after that outlasts the one-second wait of
    // WaitAfterClose.
    Advance(1.3);
    EXPECT_EQ(Status(), GameState::PrePlayBanner);
    Advance(0.4);
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
    Advance(1.1);
    EXPECT_EQ(Status(), GameState::Playing);
    Advance(0.5);
    EXPECT_FALSE(banner->object().ActiveSelf()) << "the banner has closed";
}

TEST_F(SessionTest, TappingTheBannerResumesAtOnce) {
    Load(fixture_level::kPets);
    ToBanner(*this);
    ASSERT_EQ(Status(), GameState::PrePlayBanner);
    Frames(2);
    // The point is (270, 768): centred across the 540 by 960 screen, four fifths along its height.
    Tap({kScreenW / 2.0f, kScreenH * 0.8f});
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
    // Emptied after the tap, so the list compared below holds only later changes, and one extra
    // change of state fails it.
    told.clear();
    Advance(1.0);
    EXPECT_EQ(told, std::vector<GameState>{GameState::Playing})
        << "the animation's end does not resume again";
}

TEST_F(SessionTest, TheBannerShowsTheLevelAndItsGoal) {
    // These texts need no scene, so they are checked before loading; a count of 1 takes the
    // singular wording without a number.
    EXPECT_EQ(PrePlayBanner::LevelText(12), "Level 12");
    EXPECT_EQ(PrePlayBanner::GoalText(3), "Free all 3 pets!");
    EXPECT_EQ(PrePlayBanner::GoalText(1), "Free the pet!");
    Load(fixture_level::kPets);
    ToBanner(*this);
    PrePlayBanner* banner = engine().FindComponent<PrePlayBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->levelLabel->text, "Level 106");
    // The expected text is built from the level's own target count, so the check holds whatever
    // number of pets the fixture has.
    EXPECT_EQ(banner->goalLabel->text, PrePlayBanner::GoalText(LevelData::GetTotalTargetCount()));
}

}  // namespace
