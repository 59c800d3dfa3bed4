// The game scene's end-of-game events for the achievements, and the start window's best-score slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/event_manager.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "play/game_event.h"
#include "play/mainscript.h"
#include "rewards/achievements/achievement_event.h"
#include "rewards/achievements/offlineleadboard.h"
#include "support/engine_fixture.h"

namespace {

// Sends status changes by hand and records the achievement events that come out, then checks the
// score text of the start window. The listeners are plain functions without an object, so they
// share this list and tag their entries 'S' for scores and 'L' for levels, which also keeps the
// order. SetUp empties it before registering them.
std::vector<std::pair<char, int32_t>> heard;
void HeardScores(int32_t v) {
    heard.push_back({'S', v});
}
void HeardLevel(int32_t v) {
    heard.push_back({'L', v});
}

class AchievementEventTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        heard.clear();
        EventManager::StartListening(EventManager::EVENT_GetScores, &HeardScores);
        EventManager::StartListening(EventManager::EVENT_CompleteLevel, &HeardLevel);
        mainscript::Score(4321);
        engine().store().SetInt("OpenLevel", 7);
    }
    // The same two functions must be removed again, or the next test's registration could record
    // events twice. The score is static and is put back to 0.
    void TearDown() override {
        EventManager::StopListening(EventManager::EVENT_GetScores, &HeardScores);
        EventManager::StopListening(EventManager::EVENT_CompleteLevel, &HeardLevel);
        mainscript::Score(0);
    }
};

TEST_F(AchievementEventTest, WinRaisesTheScoreThenTheLevelJustWonAndALossMinusOne) {
    auto* events = engine().CreateObject("AchievementEvent")->Add<AchievementEvent>();
    GameEvent::OnStatus.Invoke(GameState::WinMenu);
    GameEvent::OnStatus.Invoke(GameState::Playing);
    GameEvent::OnStatus.Invoke(GameState::GameOver);
    // The win gives the score and then level 7, Playing gives nothing, and the loss gives the
    // score again with -1 in place of a level.
    const std::vector<std::pair<char, int32_t>> expected = {{'S', 4321}, {'L', 7}, {'S', 4321}, {'L', -1}};
    EXPECT_EQ(heard, expected);
    // A disabled component must stop listening, so the count stays at 4.
    events->SetEnabled(false);
    GameEvent::OnStatus.Invoke(GameState::GameOver);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(AchievementEventTest, BestScoreSlotShowsTheChosenLevelsStoredScoreWhileShown) {
    engine().store().SetInt("Score7", 15230);
    eng::Object* window = engine().CreateObject("MenuPlay");
    // Kept inactive while it is built, so that the slot, the text and the component are in place
    // when the window is first shown.
    window->SetActive(false);
    eng::Object* slot = engine().CreateObject("Slot", window);
    auto* text = engine().CreateObject("Score", slot)->Add<eng::Text>();
    window->Add<Offlineleadboard>();
    window->SetActive(true);
    EXPECT_EQ(text->text, "15230");
    window->SetActive(false);
    EXPECT_EQ(text->text, "");
    // Level 8 has no stored score, so showing the window again gives "0" and not the 15230 of
    // level 7.
    engine().store().SetInt("OpenLevel", 8);
    window->SetActive(true);
    EXPECT_EQ(text->text, "0");
}

}  // namespace
