// Creation of the inventory: the first start on a device, later starts, and the economy configuration.

#include <gtest/gtest.h>

#include <limits>

#include "core/level_editor_base.h"
#include "engine/base/log.h"
#include "inventory_fixture.h"

namespace progress_test {
namespace {

// Drives the creation of an InitScript against a temporary store and checks what ends up in its
// static fields, in the store and in the log. The InventoryTest cases prepare the configuration
// and the stored values first and call MakeInventory() after that, because the inventory picks
// both up while it is being created. The LevelEditorBaseEconomy cases need no engine: they parse
// JSON text with LoadFromText and look at the resulting fields, adding a LogCapture where messages
// matter.
TEST_F(InventoryTest, FirstStartGivesConfiguredLivesAndGemsAndStoresThem) {
    MakeInventory();

    EXPECT_EQ(InitScript::Lifes, 5);
    EXPECT_EQ(InitScript::Gems, 20);
    EXPECT_EQ(InitScript::CapOfLife, 5);
    // The grant has to be saved during creation itself. If the "Lauched" mark were still pending,
    // a process that ended here would be granted its lives and gems again.
    EXPECT_FALSE(store().HasUnsavedChanges());
    EXPECT_EQ(store().GetInt("Lauched"), 1);
    EXPECT_EQ(store().GetInt("Lifes"), 5);
    EXPECT_EQ(store().GetInt("Gems"), 20);
    EXPECT_FLOAT_EQ(store().GetFloat("Music"), 1.0f);
    EXPECT_EQ(store().GetInt("Sound"), 1);
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(InventoryTest, FirstStartFollowsTheConfiguration) {
    // Replaces the default economy that SetUp created, so it has to run before MakeInventory().
    // The cap of 7 also sets the starting lives.
    LevelEditorBase::CreateFromText(R"({"CapOfLife": 7, "FirstGems": 100, "items": []})", "test economy");
    MakeInventory();

    EXPECT_EQ(InitScript::CapOfLife, 7);
    EXPECT_EQ(InitScript::Lifes, 7);
    EXPECT_EQ(store().GetInt("Gems"), 100);
}

TEST_F(InventoryTest, LaterStartReloadsStoredStateWithoutGrantingAgain) {
    // "Lauched" is the stored key as spelled, and it is what makes this a later start. The stock
    // values 2 to 6 all differ, so two mixed-up keys would show.
    store().SetInt("Lauched", 1);
    store().SetInt("Lifes", 2);
    store().SetInt("Gems", 3);
    store().SetInt("AimBoost", 4);
    store().SetInt("ColorBallBoost", 5);
    store().SetInt("ExtraSwitchBallsBoost", 6);
    store().SetFloat("RestLifeTimer", 123.5f);
    store().SetString("DateOfExit", "06/15/2026 11:00:00");
    // A first start writes 1 here, so a 0 that survives shows that the sound settings are not
    // reset either.
    store().SetFloat("Music", 0.0f);
    store().Save();

    InitScript* inventory = MakeInventory();

    EXPECT_EQ(InitScript::Instance.Get(), inventory);
    EXPECT_EQ(InitScript::Lifes, 2);
    EXPECT_EQ(InitScript::Gems, 3);
    EXPECT_EQ(InitScript::AimBoost, 4);
    EXPECT_EQ(InitScript::ColorBallBoost, 5);
    EXPECT_EQ(InitScript::ExtraSwitchBallsBoost, 6);
    EXPECT_FLOAT_EQ(InitScript::RestLifeTimer, 123.5f);
    EXPECT_EQ(InitScript::DateOfExit, "06/15/2026 11:00:00");
    EXPECT_FLOAT_EQ(store().GetFloat("Music"), 0.0f);
}

TEST_F(InventoryTest, CopiesTheConfiguredRefillInterval) {
    LevelEditorBase::CreateFromText(
        R"({"TotalTimeForRestLifeHours": 1, "TotalTimeForRestLifeMin": 2, "TotalTimeForRestLifeSec": 3, "items": []})",
        "test economy");
    InitScript* inventory = MakeInventory();

    // The three parts are copied as they stand and not folded into one number of seconds: 1 h 2
    // min 3 s stays 1, 2 and 3.
    EXPECT_FLOAT_EQ(inventory->TotalTimeForRestLifeHours, 1);
    EXPECT_FLOAT_EQ(inventory->TotalTimeForRestLifeMin, 2);
    EXPECT_FLOAT_EQ(inventory->TotalTimeForRestLifeSec, 3);
}

TEST_F(InventoryTest, CreatesTheConfigurationFromThePackagedResourceWhenMissing) {
    // SetUp has already created a configuration; without removing it the inventory would find that
    // one and not load the packaged resource.
    LevelEditorBase::Destroy();
    MakeInventory();

    ASSERT_NE(LevelEditorBase::THIS, nullptr);
    // A non-empty catalogue tells the packaged resource from kDefaultEconomy, whose item list is
    // empty.
    EXPECT_FALSE(LevelEditorBase::THIS->items.empty());
    EXPECT_EQ(InitScript::Lifes, LevelEditorBase::THIS->CapOfLife);
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(InventoryTest, StoredTimerThatIsNotANumberIsLoggedAndStopsTheCountdownOnly) {
    StorePlayer(3, 0, 0, 44);
    // Overwrites the timer of 0 that StorePlayer has just written; the 3 lives and 44 gems remain
    // valid and must come through.
    store().SetFloat("RestLifeTimer", std::numeric_limits<float>::quiet_NaN());
    store().Save();

    MakeInventory();

    EXPECT_TRUE(log().Contains("RestLifeTimer"));
    // NaN compares unequal to everything, so this passes only if the bad value was really
    // replaced. A timer of 0 is a stopped countdown.
    EXPECT_EQ(InitScript::RestLifeTimer, 0.0f);
    EXPECT_EQ(InitScript::Lifes, 3);
    EXPECT_EQ(InitScript::Gems, 44);
}

// ---- the economy constants of the configuration ----

TEST(LevelEditorBaseEconomy, DefaultsWhenTheFileLeavesThemOut) {
    eng::LogCapture log;
    LevelEditorBase base;
    ASSERT_TRUE(base.LoadFromText(R"({"items": []})", "economy.json"));
    EXPECT_EQ(base.CapOfLife, 5);
    EXPECT_FLOAT_EQ(base.TotalTimeForRestLifeHours, 0);
    // Together with the 60 seconds below, the default interval is 15 x 60 + 60 = 960 s, the figure
    // the lives refill tests count with.
    EXPECT_FLOAT_EQ(base.TotalTimeForRestLifeMin, 15);
    EXPECT_FLOAT_EQ(base.TotalTimeForRestLifeSec, 60);
    EXPECT_EQ(base.CostIfRefill, 12);
    EXPECT_EQ(base.FirstGems, 20);
    EXPECT_EQ(base.FailedCost, 0);
    EXPECT_EQ(base.ExtraFailedMoves, 5);
    EXPECT_EQ(base.ExtraFailedSecs, 30);
    // A field that is left out is normal and stays silent, unlike a field with a bad value.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LevelEditorBaseEconomy, ReadsEveryField) {
    LevelEditorBase base;
    // Each value differs from its default, so a field that was not read would show. Hours may have
    // a fraction, and 0 seconds is a valid value.
    ASSERT_TRUE(base.LoadFromText(R"({"CapOfLife": 6, "TotalTimeForRestLifeHours": 1.5,
        "TotalTimeForRestLifeMin": 2, "TotalTimeForRestLifeSec": 0, "CostIfRefill": 9, "FirstGems": 1,
        "FailedCost": 3, "ExtraFailedMoves": 7, "ExtraFailedSecs": 45, "items": []})",
                                  "economy.json"));
    EXPECT_EQ(base.CapOfLife, 6);
    EXPECT_FLOAT_EQ(base.TotalTimeForRestLifeHours, 1.5f);
    EXPECT_FLOAT_EQ(base.TotalTimeForRestLifeMin, 2);
    EXPECT_FLOAT_EQ(base.TotalTimeForRestLifeSec, 0);
    EXPECT_EQ(base.CostIfRefill, 9);
    EXPECT_EQ(base.FirstGems, 1);
    EXPECT_EQ(base.FailedCost, 3);
    EXPECT_EQ(base.ExtraFailedMoves, 7);
    EXPECT_EQ(base.ExtraFailedSecs, 45);
}

TEST(LevelEditorBaseEconomy, BadFieldIsLoggedAndKeepsItsDefaultOnly) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each row pairs one bad field with a good FirstGems of 3. The rows cover a zero cap, text in
    // place of a number, a fraction where a whole number is needed, negative values and a number
    // that is too large.
    const Case cases[] = {
        {R"({"CapOfLife": 0, "FirstGems": 3, "items": []})", "CapOfLife"},
        {R"({"CapOfLife": "five", "FirstGems": 3, "items": []})", "CapOfLife"},
        {R"({"CapOfLife": 2.5, "FirstGems": 3, "items": []})", "CapOfLife"},
        {R"({"CostIfRefill": -1, "FirstGems": 3, "items": []})", "CostIfRefill"},
        {R"({"TotalTimeForRestLifeMin": -2, "FirstGems": 3, "items": []})", "TotalTimeForRestLifeMin"},
        {R"({"TotalTimeForRestLifeSec": 1e30, "FirstGems": 3, "items": []})", "TotalTimeForRestLifeSec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        eng::LogCapture log;
        LevelEditorBase base;
        EXPECT_TRUE(base.LoadFromText(c.json, "economy.json"));
        // One bad field gives exactly one line. ASSERT leaves the whole test, so the remaining
        // rows are not run once this fails.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.field));
        EXPECT_TRUE(log.Contains("economy.json"));
        // The same checks fit every row, as no row holds a usable value for these four fields;
        // FirstGems moving from 20 to 3 shows that reading went on past the bad one.
        EXPECT_EQ(base.CapOfLife, 5);
        EXPECT_EQ(base.CostIfRefill, 12);
        EXPECT_FLOAT_EQ(base.TotalTimeForRestLifeMin, 15);
        EXPECT_FLOAT_EQ(base.TotalTimeForRestLifeSec, 60);
        EXPECT_EQ(base.FirstGems, 3);
    }
}

TEST(LevelEditorBaseEconomy, ReadEvenWhenTheCatalogueIsBad) {
    eng::LogCapture log;
    LevelEditorBase base;
    // The missing "items" makes the load return false, yet the cap of 8 is taken over. A false
    // result therefore does not mean that the object is unchanged.
    EXPECT_FALSE(base.LoadFromText(R"({"CapOfLife": 8})", "economy.json"));
    EXPECT_EQ(base.CapOfLife, 8);
    EXPECT_TRUE(base.items.empty());
}

TEST(LevelEditorBaseEconomy, ReloadingStartsFromTheDefaults) {
    LevelEditorBase base;
    // Both loads use the same object on purpose: the 8 from the first text would remain if the
    // second load did not reset the fields it does not mention.
    base.LoadFromText(R"({"CapOfLife": 8, "items": []})", "a.json");
    base.LoadFromText(R"({"items": []})", "b.json");
    EXPECT_EQ(base.CapOfLife, 5);
}

}  // namespace
}  // namespace progress_test
