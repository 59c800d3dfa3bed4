// The treasure chest on the map: its free pick, two-hour lock, reminder and the video pick.
#include <string>

#include "bonus_fixture.h"
#include "platform/notifications/notification_center.h"
#include "platform/platform_services.h"
#include "services/notifications/game_notification.h"

namespace bonus_test {
namespace {

using eng::TimeSpan;
using Tessary::Notifications::GameNotification;

// Plays the chest's pick game through the map's own window and checks what follows from a pick:
// the prize, the stored expiry, the reminder and the timer text. Opening the window starts or
// continues a game, a pick runs over several frames, and its end decides whether the lock starts.
// Time is then moved relative to the stored expiry.
class TreasureChestTest : public BonusTest {
protected:
    std::vector<plat::Notification> Pending() {
        return plat::PlatformServices::Of(engine())->Notifications().Pending();
    }
    // A pick is over when no round is running; the result is false if that does not happen within
    // the frames FramesUntil allows.
    bool PickEnded() {
        return FramesUntil([this] { return !Hunt().RoundRunning(); });
    }
    void OpenWindow() {
        chest->mainRewardWindow->SetActive(true);
        Frames(2);
    }
};

TEST_F(TreasureChestTest, OnFirstLaunchTheChestIsReadyAndItsButtonWorks) {
    Start();
    OpenMap();
    EXPECT_TRUE(chest->IsChestReady());
    EXPECT_TRUE(chest->chestButton->interactable);
    EXPECT_EQ(chest->chestTimer->text, "Ready!");
}

TEST_F(TreasureChestTest, TheFreePickLocksTheChestForTwoHoursWithAReminderAfterSix) {
    Start();
    OpenMap();
    // An earlier reminder is replaced by the chest's own.
    ASSERT_TRUE(
        GameNotification::ScheduleNotification(600, "Earlier", "An earlier reminder", eng::Color::White()));
    OpenWindow();
    const int gems = InitScript::Gems;
    ASSERT_TRUE(Hunt().Pick(1));
    ASSERT_TRUE(PickEnded());
    // Read before another frame runs, so the stored expiry can be compared exactly with this
    // moment plus two hours.
    const eng::DateTime ended = engine().clock().UtcNow();
    EXPECT_EQ(StoredExpiry(TreasureManager::kExpirationKey), ended.AddHours(2));
    EXPECT_FALSE(chest->chestButton->interactable);
    EXPECT_TRUE(Hunt().startOnOpen);
    ASSERT_TRUE(LastPrize::Last());
    EXPECT_EQ(LastPrize::Last()->source, "chest");
    EXPECT_EQ(LastPrize::Last()->amount, 1);
    EXPECT_TRUE(chest->winPopup->ActiveInHierarchy());
    // The prize may be of another kind, so the gem balance is checked only when gems were won.
    if (LastPrize::Last()->kind == "Gems") {
        EXPECT_EQ(InitScript::Gems, gems + 1);
    }

    const std::vector<plat::Notification> pending = Pending();
    ASSERT_EQ(pending.size(), 1u) << "earlier reminders are cancelled";
    EXPECT_EQ(pending[0].title, "Treasure");
    EXPECT_EQ(pending[0].message, "Treasure is ready ! Open chest !");
    EXPECT_EQ(pending[0].icon, plat::NotificationIcon::Event);
    // The due time is compared within a second, in either direction.
    EXPECT_LE(std::abs((pending[0].dueUtc - ended.AddHours(6)).TotalSeconds()), 1.0);

    LeaveUntil(StoredExpiry(TreasureManager::kExpirationKey), TimeSpan(1, 5, 3));
    EXPECT_EQ(chest->chestTimer->text, "1h 5m 3s");
    LeaveUntil(StoredExpiry(TreasureManager::kExpirationKey), TimeSpan(0, 9, 7));
    EXPECT_EQ(chest->chestTimer->text, "9m 7s");
    LeaveUntil(StoredExpiry(TreasureManager::kExpirationKey), TimeSpan(0, 0, 1));
    EXPECT_FALSE(chest->chestButton->interactable) << "still locked a second before two hours";
    // Marks the video offer as used, so the later check shows that unlocking clears it.
    Hunt().isRewarded = true;
    // One second is left, so a jump of two passes the expiry.
    Jump(TimeSpan(0, 0, 2));
    EXPECT_TRUE(chest->chestButton->interactable);
    EXPECT_EQ(chest->chestTimer->text, "Ready!");
    EXPECT_FALSE(Hunt().isRewarded) << "the video offer is armed again";
}

TEST_F(TreasureChestTest, APickEndingWithAFreePickLeftStartsNoTimerAndTheNextOpeningKeepsIt) {
    Start();
    OpenMap();
    // The round count has to be set before NewGame, which deals the game from it. Two rounds less
    // one pick leave one; a fresh deal on reopening would show two again.
    Hunt().initialFreeRounds = 2;
    Hunt().NewGame();
    OpenWindow();
    ASSERT_TRUE(Hunt().Pick(0));
    ASSERT_TRUE(PickEnded());
    EXPECT_FALSE(store().HasKey(TreasureManager::kExpirationKey));
    EXPECT_TRUE(chest->chestButton->interactable);
    EXPECT_FALSE(Hunt().startOnOpen);
    chest->mainRewardWindow->SetActive(false);
    OpenWindow();
    EXPECT_EQ(Hunt().mNumFreeRounds, 1);
    EXPECT_TRUE(Hunt().IsOpen(0)) << "the same game goes on";
}

TEST_F(TreasureChestTest, AfterTheFreePickAWatchedVideoEarnsOneMorePickAndTheOfferIsMadeOnce) {
    Start(true);
    OpenMap();
    OpenWindow();
    ASSERT_TRUE(Hunt().Pick(0));
    ASSERT_TRUE(PickEnded());
    eng::Object* offer = chest->mainRewardWindow->Find("Image/VideoOffer");
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->ActiveInHierarchy());
    // The refused pick is what brings up the offer, which was still hidden after the free pick
    // ended.
    EXPECT_FALSE(Hunt().Pick(1));
    EXPECT_TRUE(offer->ActiveInHierarchy()) << "no pick left: the watch-video offer shows";
    chest->CheckRewardedAds();
    EXPECT_TRUE(Hunt().isRewarded);
    // The extra pick arrives as one unit of currency some frames after the request, so the test
    // waits for it.
    ASSERT_TRUE(FramesUntil([this] { return Hunt().Currency() == 1; }));
    ASSERT_TRUE(Hunt().Pick(1));
    ASSERT_TRUE(PickEnded());
    EXPECT_EQ(Hunt().Currency(), 0);
    EXPECT_FALSE(Hunt().Pick(2));
    // With isRewarded already set, a further refused pick earns no currency.
    EXPECT_EQ(Hunt().Currency(), 0) << "the offer is not made again in this cycle";
}

TEST_F(TreasureChestTest, AStoredExpiryInTheFutureLocksTheChestAndDealsANewGameOnOpening) {
    Start();
    store().SetString(TreasureManager::kExpirationKey,
                      std::to_string(engine().clock().UtcNow().AddMinutes(30).ToBinary()));
    OpenMap();
    EXPECT_FALSE(chest->chestButton->interactable);
    EXPECT_TRUE(Hunt().startOnOpen);
    // Opening the map uses up a little of the 30 minutes, and the text drops the fraction of a
    // second: just under 30 minutes reads "29m 59s".
    EXPECT_EQ(chest->chestTimer->text, "29m 59s");
}

}  // namespace
}  // namespace bonus_test
