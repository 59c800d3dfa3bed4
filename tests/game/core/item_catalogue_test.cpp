// The item catalogue: the packaged one meets what the board rules and the level files rely on, and bad
// configuration text leaves an empty catalogue with a clear error.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/enum_names.h"
#include "core/level_editor_base.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"

namespace {

// The order is part of the test: position i is compared with catalogue code i + 1, so BLUE must be
// 1 and ORANGE 6.
constexpr ItemColor kColors[] = {ItemColor::BLUE,   ItemColor::GREEN,  ItemColor::RED,
                                 ItemColor::VIOLET, ItemColor::YELLOW, ItemColor::ORANGE};

class CatalogueTest : public ::testing::Test {
protected:
    // The catalogue is a single shared instance and Create returns the existing one, so a
    // catalogue left from elsewhere would be tested in place of a freshly loaded one. TearDown
    // destroys it again for the same reason.
    void SetUp() override { LevelEditorBase::Destroy(); }
    void TearDown() override {
        eng::Resources::SetRoot(savedRoot_);
        LevelEditorBase::Destroy();
    }
    // Initialised while the fixture object is constructed, before SetUp and the test body, so it
    // holds the root from before a test changes it. GoogleTest builds a new fixture for each test.
    std::string savedRoot_ = eng::Resources::Root();
};

TEST_F(CatalogueTest, PackagedCatalogueHoldsEveryKindTheRulesNeed) {
    // The capture has to exist before Create, otherwise messages logged during loading would be
    // missed.
    eng::LogCapture log;
    const LevelEditorBase& base = LevelEditorBase::Create();
    ASSERT_EQ(LevelEditorBase::THIS, &base);
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_GE(base.items.size(), 20u);

    // Codes 1-6: the plain bubbles, in colour order; 7 random; 8 unbreakable.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(ToString(kColors[i]));
        const ItemKind* simple = base.GetSimpleKind(kColors[i]);
        ASSERT_NE(simple, nullptr);
        // Entry 0 is the placeholder, hence the shift by one. RED is at i = 2 and so has code 3,
        // which agrees with names[3] being "ball_red" at the end.
        EXPECT_EQ(base.IndexOf(simple), i + 1);
        ASSERT_NE(base.FindKind(kColors[i], ItemTypes::Cub), nullptr);
    }
    EXPECT_EQ(base.IndexOf(base.GetSimpleKind(ItemColor::random)), 7);
    EXPECT_EQ(base.IndexOf(base.GetSimpleKind(ItemColor::Unbreakable)), 8);
    EXPECT_NE(base.FindKind(ItemColor::Unbreakable, ItemTypes::Rotation), nullptr);

    std::set<Powerups> powers;
    // Breakable entries can end in three ways. The flags collect these over the whole loop, and
    // the checks after it require each way to occur at least once.
    bool opensIntoColour = false, opensIntoRandom = false, bursts = false;
    std::set<std::string> sprites;
    // Starts at 1 to leave out the placeholder, which need not meet the rules for real entries.
    for (size_t i = 1; i < base.items.size(); ++i) {
        const ItemKind& kind = base.items[i];
        SCOPED_TRACE(kind.sprite);
        EXPECT_FALSE(kind.sprite.empty());
        // The second member of the result is false when the set already holds the sprite, so a
        // duplicate is reported at its later entry.
        EXPECT_TRUE(sprites.insert(kind.sprite).second) << "sprite used twice";
        EXPECT_FALSE(ToString(kind.color).empty());
        if (kind.itemType == ItemTypes::Extra) {
            EXPECT_EQ(kind.color, ItemColor::random);
            EXPECT_NE(kind.powerUp, Powerups::NONE);
            // Collected here and compared as a whole set below, so a missing power fails the test
            // just as an additional one does. Two entries with the same power would still pass.
            powers.insert(kind.powerUp);
        } else {
            EXPECT_EQ(kind.powerUp, Powerups::NONE);
        }
        if (kind.itemType == ItemTypes::Breakable) {
            // Zero or less means that nothing follows the shell. Such an entry must skip the
            // lookup below, which expects a real successor.
            if (kind.appearBallAfterDestroyNum <= 0) {
                bursts = true;
                continue;
            }
            // A positive number is an index into the catalogue. The entry found there has to be a
            // plain bubble, so a shell cannot open into another shell or a power-up.
            const ItemKind* next = kind.GetNextBallAfterDestroy();
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->itemType, ItemTypes::Simple);
            if (next->color == ItemColor::random)
                opensIntoRandom = true;
            else
                opensIntoColour = true;
        } else {
            EXPECT_EQ(kind.appearBallAfterDestroyNum, 0);
        }
    }
    EXPECT_EQ(powers,
              (std::set<Powerups>{Powerups::FIRE, Powerups::GROW, Powerups::WATER, Powerups::TRIPLE}));
    EXPECT_TRUE(opensIntoColour);
    EXPECT_TRUE(opensIntoRandom);
    EXPECT_TRUE(bursts);

    const std::vector<std::string> names = base.GetItemsName();
    // Stops the test on a mismatch, since the fixed indices 3 and 7 below are only valid when the
    // names cover the list of at least 20 entries.
    ASSERT_EQ(names.size(), base.items.size());
    EXPECT_EQ(names[3], "ball_red");
    EXPECT_EQ(names[7], "ball_random");
}

TEST_F(CatalogueTest, CreateKeepsTheSingleInstance) {
    LevelEditorBase& first = LevelEditorBase::Create();
    EXPECT_EQ(&LevelEditorBase::Create(), &first);
    LevelEditorBase::Destroy();
    EXPECT_EQ(LevelEditorBase::THIS, nullptr);
}

TEST_F(CatalogueTest, LookupsSkipThePlaceholderAndAnswerNoneOutside) {
    // Entry 0 is a red Simple item too, and entry 1 is red but a Cub. The answer 2 therefore
    // proves that the lookup passes over the placeholder and compares the type as well as the
    // colour.
    LevelEditorBase& base = LevelEditorBase::CreateFromText(
        R"({"items": [{"color": "RED", "itemType": "Simple"},
                      {"sprite": "cub", "color": "RED", "itemType": "Cub"},
                      {"sprite": "red", "color": "RED", "itemType": "Simple"}]})",
        "test");
    ASSERT_EQ(base.items.size(), 3u);
    EXPECT_EQ(base.IndexOf(base.GetSimpleKind(ItemColor::RED)), 2);
    EXPECT_EQ(base.GetSimpleKind(ItemColor::BLUE), nullptr);
    EXPECT_EQ(base.GetItem(-1), nullptr);
    // With three entries the last valid index is 2, so 3 is the first one past the end.
    EXPECT_EQ(base.GetItem(3), nullptr);
    EXPECT_EQ(base.GetItem(1), &base.items[1]);
    // Has the colour and type of entry 2 but is not an element of the list, so it has no index.
    ItemKind outside("x", ItemColor::RED, ItemTypes::Simple);
    EXPECT_EQ(base.IndexOf(&outside), -1);
}

TEST_F(CatalogueTest, OptionalFieldsTakeDefaultsAndUnknownFieldsAreIgnored) {
    // The keys "gemsPerLevel" at the top level and "future" inside an item must not stop the load.
    // Entry 0 leaves out the optional fields and shows their defaults, while entry 1 sets them.
    LevelEditorBase& base = LevelEditorBase::CreateFromText(
        R"({"gemsPerLevel": 5, "items": [{"color": "random", "itemType": "Simple", "future": 1},
            {"sprite": "shell", "color": "GREEN", "itemType": "Breakable", "appearBallAfterDestroyNum": 1,
             "decoration": "ribbon", "applyingPrefab": "Behind", "onDestroyEffect": "crack"}]})",
        "test");
    ASSERT_EQ(base.items.size(), 2u);
    const ItemKind& plain = base.items[0];
    EXPECT_EQ(plain.powerUp, Powerups::NONE);
    EXPECT_EQ(plain.applyingPrefab, ApplyingPrefabTypes::Replace);
    EXPECT_TRUE(plain.decoration.empty());
    EXPECT_TRUE(plain.onDestroyEffect.empty());
    const ItemKind& shell = base.items[1];
    EXPECT_EQ(shell.decoration, "ribbon");
    EXPECT_EQ(shell.applyingPrefab, ApplyingPrefabTypes::Behind);
    EXPECT_EQ(shell.onDestroyEffect, "crack");
    EXPECT_EQ(shell.appearBallAfterDestroyNum, 1);
}

TEST_F(CatalogueTest, BadConfigurationLeavesAnEmptyCatalogue) {
    struct Case {
        const char* name;
        const char* json;
        const char* expectedError;
    };
    // Item numbers in the messages count from 0. Two cases put a valid item ahead of the bad one,
    // so the error names item 1, and the empty result shows that the valid item is dropped as
    // well.
    const Case cases[] = {
        {"not JSON", "{items: [", "not a JSON object"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"no items", R"({"things": []})", "no \"items\" list"},
        {"unknown colour",
         R"({"items": [{"color": "RED", "itemType": "Simple"}, {"color": "PINK", "itemType": "Simple"}]})",
         "item 1 unknown color \"PINK\""},
        {"unknown type", R"({"items": [{"color": "RED", "itemType": "Bomb"}]})",
         "item 0 unknown itemType \"Bomb\""},
        {"unknown power-up", R"({"items": [{"color": "RED", "itemType": "Extra", "powerUp": "ICE"}]})",
         "item 0 unknown powerUp \"ICE\""},
        {"unknown prefab rule",
         R"({"items": [{"color": "RED", "itemType": "Simple", "applyingPrefab": "Over"}]})",
         "item 0 unknown applyingPrefab"},
        {"colour missing", R"({"items": [{"itemType": "Simple"}]})", "item 0 has no \"color\""},
        {"colour as number", R"({"items": [{"color": 3, "itemType": "Simple"}]})",
         "item 0 \"color\" must be a name"},
        {"sprite as number", R"({"items": [{"sprite": 3, "color": "RED", "itemType": "Simple"}]})",
         "item 0 \"sprite\" must be a string"},
        {"follow-up not a whole number",
         R"({"items": [{"color": "RED", "itemType": "Breakable", "appearBallAfterDestroyNum": 1.5}]})",
         "must be an integer"},
        {"entry not an object", R"({"items": [{"color": "RED", "itemType": "Simple"}, 4]})",
         "item 1 is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the count of one line below covers this load alone.
        eng::LogCapture log;
        // There is no Destroy between cases, so each call has to read its own text even though a
        // catalogue already exists.
        LevelEditorBase& base = LevelEditorBase::CreateFromText(c.json, "LevelEditorBase.json");
        EXPECT_TRUE(base.items.empty());
        // Loading reports a single problem per text. The assertion also protects the call to
        // front() in the next check.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(c.expectedError)) << log.Lines().front();
        EXPECT_TRUE(log.Contains("LevelEditorBase.json"));
    }
}

TEST_F(CatalogueTest, MissingResourceLeavesAnEmptyCatalogue) {
    // The root must change before Create, which reads the packaged file from there. TearDown puts
    // the saved root back.
    eng::Resources::SetRoot((std::filesystem::temp_directory_path() / "pomelia-no-such-assets").string());
    eng::LogCapture log;
    EXPECT_TRUE(LevelEditorBase::Create().items.empty());
    EXPECT_TRUE(log.Contains("LevelEditorBase.json"));
}

TEST_F(CatalogueTest, NextBallAfterDestroyIsTheEntryAtItsIndex) {
    LevelEditorBase& base = LevelEditorBase::Create();
    // This shell is a local object outside the catalogue, yet its successor is found in the
    // current catalogue, as the address comparison shows.
    ItemKind shell("shell", ItemColor::RED, ItemTypes::Breakable);
    shell.appearBallAfterDestroyNum = 3;
    EXPECT_EQ(shell.GetNextBallAfterDestroy(), &base.items[3]);

    // The list size is the first index past the end, 1000 lies far beyond it, and -1 lies below
    // the start.
    for (int index : {static_cast<int>(base.items.size()), 1000, -1}) {
        SCOPED_TRACE(index);
        shell.appearBallAfterDestroyNum = index;
        eng::LogCapture log;
        EXPECT_EQ(shell.GetNextBallAfterDestroy(), nullptr);
        EXPECT_TRUE(log.Contains("opens into catalogue entry " + std::to_string(index)));
    }

    // The reference base is dead from here on and must not be used. Index 3, which worked above,
    // now yields null and a logged message because no catalogue exists.
    LevelEditorBase::Destroy();
    shell.appearBallAfterDestroyNum = 3;
    eng::LogCapture log;
    EXPECT_EQ(shell.GetNextBallAfterDestroy(), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
