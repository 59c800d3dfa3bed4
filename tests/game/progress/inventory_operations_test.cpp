// The write-through operations of the inventory: gems, lives, the boost stock and the gems event.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "game/sound/played_sounds.h"
#include "inventory_fixture.h"

namespace progress_test {
namespace {

// Runs the static operations of InitScript and compares the in-memory fields with the store
// afterwards. SetUp creates the inventory, so the fixture's cases begin with the first-start grant
// and an empty boost stock. The fields are process-wide, which is why the table-driven case sets
// its state back before each row and the base fixture resets it before each test. The last case
// uses neither fixture nor engine and shows what the operations do when there is no store.
class InventoryOperations : public InventoryTest {
protected:
    void SetUp() override {
        // Has to come first: it resets the static state and creates the economy from which
        // MakeInventory() takes the lives and gems.
        InventoryTest::SetUp();
        MakeInventory();  // first start: 5 lives, 20 gems
    }
};

TEST_F(InventoryOperations, GemsAndLivesChangeInMemoryAndAreSavedAtOnce) {
    struct Case {
        const char* name;
        int lifesBefore;
        std::function<void()> op;
        int gems;
        int lifes;
    };
    // Gems are expected relative to the 20 set before each row, so AddGems(5) ends at 25. Lives
    // are held at the cap: 4 + 3 ends at 5, not 7.
    const Case cases[] = {
        {"AddGems(5)", 5, [] { InitScript::AddGems(5); }, 25, 5},
        {"SpendGems(30) goes below 0", 5, [] { InitScript::SpendGems(30); }, -10, 5},
        {"SetGems(7)", 5, [] { InitScript::SetGems(7); }, 7, 5},
        {"AddLife(3) at 4 stops at the cap", 4, [] { InitScript::AddLife(3); }, 20, 5},
        {"AddLife(1) at 2", 2, [] { InitScript::AddLife(1); }, 20, 3},
        {"SpendLife(1) at 5", 5, [] { InitScript::SpendLife(1); }, 20, 4},
        {"SpendLife(1) at 0 does nothing", 0, [] { InitScript::SpendLife(1); }, 20, 0},
        {"RestoreLifes at 1", 1, [] { InitScript::RestoreLifes(); }, 20, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitScript::SetGems(20);
        // Assigning the field bypasses the store, so the same count is written there by hand. The
        // Save() after it leaves nothing pending, so the last check of the row judges the
        // operation alone.
        InitScript::Lifes = c.lifesBefore;
        store().SetInt("Lifes", c.lifesBefore);
        store().Save();

        c.op();

        EXPECT_EQ(InitScript::Gems, c.gems);
        EXPECT_EQ(InitScript::Lifes, c.lifes);
        EXPECT_EQ(store().GetInt("Gems"), c.gems);
        EXPECT_EQ(store().GetInt("Lifes"), c.lifes);
        EXPECT_FALSE(store().HasUnsavedChanges());
    }
}

TEST_F(InventoryOperations, SpendLifeDuringVipChangesNothing) {
    // The link is process-wide too; the base TearDown clears it, so it does not reach the next
    // test. It is asked on each call, which is why swapping it below takes effect at once.
    InventoryLinks::isVip = [] { return true; };
    InitScript::SpendLife(1);
    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_EQ(store().GetInt("Lifes"), 5);

    InventoryLinks::isVip = [] { return false; };
    InitScript::SpendLife(1);
    EXPECT_EQ(InitScript::Lifes, 4);
}

TEST_F(InventoryOperations, SpendGemsPlaysTheCoinsSoundOnce) {
    PlayedSounds played(engine());
    InitScript::SpendGems(3);
    EXPECT_EQ(played.clips, std::vector<std::string>{"coins"});
    InitScript::AddGems(3);
    InitScript::SetGems(3);
    // Still the one clip from SpendGems: adding and setting gems are silent.
    EXPECT_EQ(played.clips.size(), 1u);
}

TEST_F(InventoryOperations, GetLifeLowersAStoredCountAboveTheCapAndStoresIt) {
    // Set directly, because AddLife would stop at the cap and could not produce 9.
    InitScript::Lifes = 9;
    store().SetInt("Lifes", 9);
    store().Save();

    // GetLife is more than a read: it lowers the 9 to the cap of 5, in memory and in the store,
    // and saves.
    EXPECT_EQ(InitScript::GetLife(), 5);
    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_EQ(store().GetInt("Lifes"), 5);
    EXPECT_FALSE(store().HasUnsavedChanges());
}

TEST_F(InventoryOperations, AddBoostAddsToTheStoredStockAndReloads) {
    store().SetInt("AimBoost", 1);
    store().Save();
    InitScript::AimBoost = 0;  // the in-memory copy follows the store, not the other way round

    InitScript::AddBoost(BoostType::AimBoost, 2);

    // 1 stored + 2 added = 3. Adding to the in-memory 0 would have given 2.
    EXPECT_EQ(store().GetInt("AimBoost"), 3);
    EXPECT_EQ(InitScript::AimBoost, 3);
    EXPECT_FALSE(store().HasUnsavedChanges());
}

TEST_F(InventoryOperations, EachBoostKindHasItsOwnKey) {
    // The amounts 1, 2 and 4 differ, so a kind written under another's key would show. The daily
    // reward variant adds to the same stock as AddBoost.
    InitScript::AddBoost(BoostType::ExtraSwitchBallsBoost, 1);
    InitScript::AddDailyRewardBoost(BoostType::ColorBallBoost, 2);
    InitScript::AddBoost(BoostType::AimBoost, 4);

    EXPECT_EQ(store().GetInt("ExtraSwitchBallsBoost"), 1);
    EXPECT_EQ(store().GetInt("ColorBallBoost"), 2);
    EXPECT_EQ(store().GetInt("AimBoost"), 4);
    EXPECT_EQ(InitScript::ExtraSwitchBallsBoost, 1);
    EXPECT_EQ(InitScript::ColorBallBoost, 2);
    EXPECT_EQ(InitScript::AimBoost, 4);
}

TEST_F(InventoryOperations, UnknownBoostKindIsLoggedAndChangesNothing) {
    InitScript::AddBoost(static_cast<BoostType>(7), 1);
    EXPECT_TRUE(log().Contains("boost kind 7"));
    EXPECT_EQ(InitScript::AimBoost + InitScript::ColorBallBoost + InitScript::ExtraSwitchBallsBoost, 0);
}

TEST_F(InventoryOperations, BoostStockSurvivesARestart) {
    InitScript::AddBoost(BoostType::ColorBallBoost, 3);
    InitScript::SpendGems(5);
    // This clears the static fields and reopens the store from its file, so the 3 boosts and 20 -
    // 5 = 15 gems below can only come from what was saved.
    CloseAndReopen();
    MakeInventory();

    EXPECT_EQ(InitScript::ColorBallBoost, 3);
    EXPECT_EQ(InitScript::Gems, 15);
}

TEST_F(InventoryOperations, PurchaseSuccededCreditsTheWaitingGemsOnce) {
    InitScript::waitedPurchaseGems = 50;
    InitScript::PurchaseSucceded();
    // The first call credits 50 and sets the waiting amount to 0, so this one adds nothing.
    // Without that reset the gems would end at 120, not 70.
    InitScript::PurchaseSucceded();
    EXPECT_EQ(InitScript::Gems, 70);
    EXPECT_EQ(InitScript::waitedPurchaseGems, 0);
    EXPECT_EQ(store().GetInt("Gems"), 70);
}

TEST_F(InventoryOperations, GemsWinEventAddsGemsWhileTheInstanceIsActive) {
    EventManager::TriggerEvent(EventManager::EVENT_GemsWin, 15);
    EXPECT_EQ(InitScript::Gems, 35);
    EXPECT_EQ(store().GetInt("Gems"), 35);

    // An inactive instance no longer reacts to the event: the second 15 leaves the gems at 35
    // instead of raising them to 50.
    InitScript::Instance->object().SetActive(false);
    EventManager::TriggerEvent(EventManager::EVENT_GemsWin, 15);
    EXPECT_EQ(InitScript::Gems, 35);
}

TEST(InventoryWithoutEngine, OperationsChangeMemoryAndLogThatNothingIsStored) {
    ASSERT_EQ(eng::Engine::Current(), nullptr);
    // A plain TEST has no fixture to do this. The reset here removes what earlier tests left in
    // the static fields, and the one at the end keeps these amounts from later tests.
    InitScript::ResetState();
    eng::LogCapture log;

    InitScript::AddGems(4);
    InitScript::AddBoost(BoostType::AimBoost, 2);

    EXPECT_EQ(InitScript::Gems, 4);
    EXPECT_EQ(InitScript::AimBoost, 2);
    EXPECT_TRUE(log.Contains("no engine is running"));
    InitScript::ResetState();
}

}  // namespace
}  // namespace progress_test
