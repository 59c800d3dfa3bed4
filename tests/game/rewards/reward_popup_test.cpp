// The bonus windows that open by themselves on the map: one per return, in the order they registered, and
// never under the first visit's offer.
#include "bonus_fixture.h"
#include "play/game_event.h"
#include "progress/menus/animation_manager.h"
#include "rewards/bonus/reward_popup_controller.h"
#include "store/promo/promo_offer.h"
#include "store/shop/shop.h"

namespace bonus_test {
namespace {

class RewardPopupTest : public BonusTest {
protected:
    RewardPopupController* popups = nullptr;
    bool WheelOpen() { return wheel->mainRewardWindow->ActiveInHierarchy(); }
    bool ChestOpen() { return chest->mainRewardWindow->ActiveInHierarchy(); }
    // Closes what is open, then leaves the map for the pre-play menu and comes back.
    void ReturnToMap() {
        wheel->mainRewardWindow->SetActive(false);
        chest->mainRewardWindow->SetActive(false);
        GameEvent::SetStatus(GameState::PlayMenu);
        GameEvent::SetStatus(GameState::Map);
        Frames(1);
    }
};

TEST_F(RewardPopupTest, TwoReadyBonusWindowsOpenOnTwoReturnsToTheMapWheelFirst) {
    Start();
    WinLevels(1);
    OpenMap();
    popups = engine().FindComponent<RewardPopupController>();
    ASSERT_NE(popups, nullptr);
    // The daily calendar queues too, after the wheel and the chest.
    ASSERT_GE(RewardPopupController::bonusGames.size(), 2u);
    EXPECT_EQ(RewardPopupController::bonusGames[0].Get(), wheel->mainRewardWindow.Get());
    EXPECT_EQ(RewardPopupController::bonusGames[1].Get(), chest->mainRewardWindow.Get());
    EXPECT_TRUE(WheelOpen()) << "the first return opens the wheel";
    EXPECT_FALSE(ChestOpen());
    ReturnToMap();
    EXPECT_TRUE(ChestOpen()) << "the second opens the chest";
    EXPECT_FALSE(WheelOpen());
    for (size_t i = 2; i < RewardPopupController::bonusGames.size(); ++i) {
        ReturnToMap();
        eng::Object* later = RewardPopupController::bonusGames[i].Get();
        EXPECT_TRUE(later && later->ActiveInHierarchy()) << "the windows queued later come in turn";
        if (later) later->SetActive(false);
    }
    ReturnToMap();
    EXPECT_FALSE(WheelOpen() || ChestOpen()) << "each ready window opens once per map screen";
    EXPECT_EQ(popups->bonusGameCounter, static_cast<int>(RewardPopupController::bonusGames.size()));
}

TEST_F(RewardPopupTest, NoWindowOpensWhileLevelOneIsTheHighestUnlocked) {
    Start();
    OpenMap();
    EXPECT_GE(RewardPopupController::bonusGames.size(), 2u);
    EXPECT_FALSE(WheelOpen() || ChestOpen());
    ReturnToMap();
    EXPECT_FALSE(WheelOpen() || ChestOpen());
}

TEST_F(RewardPopupTest, OnlyReadyBonusesRegisterAndANewMapStartsCountingAgain) {
    Start();
    WinLevels(3);
    store().SetString(FortuneWheelManager::kExpirationKey,
                      std::to_string(engine().clock().UtcNow().AddHours(1).ToBinary()));
    OpenMap();
    ASSERT_FALSE(RewardPopupController::bonusGames.empty());
    for (const auto& window : RewardPopupController::bonusGames)
        EXPECT_NE(window.Get(), wheel->mainRewardWindow.Get()) << "a waiting wheel does not queue";
    EXPECT_EQ(RewardPopupController::bonusGames[0].Get(), chest->mainRewardWindow.Get());
    const size_t queued = RewardPopupController::bonusGames.size();
    EXPECT_FALSE(WheelOpen());
    EXPECT_TRUE(ChestOpen()) << "the waiting wheel left the first turn to the chest";
    ASSERT_TRUE(engine().LoadScene("map"));
    Frames(2);
    chest = engine().FindComponent<TreasureManager>();
    EXPECT_EQ(RewardPopupController::bonusGames.size(), queued) << "the old map's list went with it";
    EXPECT_TRUE(chest->mainRewardWindow->ActiveInHierarchy());
}

// Regression: on a player's first map visit the offer's shop opened over the prize wheel 3 s in, two
// windows stacked. The wheel is first; the offer opens once it is closed.
TEST_F(RewardPopupTest, TheFirstVisitsOfferOpensOnlyOnceTheWheelThatGreetsThePlayerIsClosed) {
    Start();
    WinLevels(1);
    ASSERT_FALSE(store().HasKey(PromoOffer::KEY_PROMO_OFFER_FIRST_TIME)) << "a first map visit";
    OpenMap();
    ASSERT_TRUE(WheelOpen());
    Seconds(PromoOffer::kFirstVisitDelay + 2);
    EXPECT_FALSE(Shop::isShopOpened) << "not over the wheel";
    EXPECT_TRUE(WheelOpen());
    wheel->mainRewardWindow->Get<AnimationManager>()->CloseMenu();
    Seconds(0.6);
    ASSERT_FALSE(WheelOpen());
    Frames(2);
    EXPECT_TRUE(Shop::isShopOpened) << "the offer follows the wheel";
    EXPECT_EQ(Shop::WindowShowing(), "promo");
}

TEST_F(RewardPopupTest, WithNoWindowUpTheFirstVisitsOfferOpensAfterItsDelay) {
    Start();
    OpenMap();  // level 1 is the highest open: no bonus window greets the player
    ASSERT_FALSE(WheelOpen() || ChestOpen());
    Seconds(PromoOffer::kFirstVisitDelay - 0.2);
    EXPECT_FALSE(Shop::isShopOpened);
    Seconds(0.5);
    EXPECT_TRUE(Shop::isShopOpened);
    EXPECT_EQ(Shop::WindowShowing(), "promo");
}

}  // namespace
}  // namespace bonus_test
