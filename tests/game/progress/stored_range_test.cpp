// Counters read back from the store are kept in the range the inventory rules work in, and the value
// that was out of range is logged.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "inventory_fixture.h"

namespace progress_test {
namespace {

// Writes a player's counters to the store, builds the inventory, which reads them back, and then
// checks the InitScript values and the log. The store has to be filled before MakeInventory, since
// that is where values are brought into range. InitScript's state is static, so a test that builds
// several inventories resets it in between. The last test covers the other side: arithmetic on
// counters already loaded stops at the limits of int.
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

struct StoredCase {
    const char* name;
    const char* key;
    int stored;
    int expected;
    int InitScriptValue() const;
};

// Picks the loaded counter that belongs to the stored key, so it is meaningful only after
// MakeInventory. An unlisted key falls through to ExtraSwitchBallsBoost, so a new counter needs
// its own branch.
int StoredCase::InitScriptValue() const {
    const std::string k = key;
    if (k == "Lifes") return InitScript::Lifes;
    if (k == "Gems") return InitScript::Gems;
    if (k == "AimBoost") return InitScript::AimBoost;
    if (k == "ColorBallBoost") return InitScript::ColorBallBoost;
    return InitScript::ExtraSwitchBallsBoost;
}

// GoogleTest finds this function through the type's namespace and uses it to print the case.
void PrintTo(const StoredCase& c, std::ostream* out) {
    *out << c.name;
}

class StoredRange : public InventoryTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredRange, AnOutOfRangeCounterIsClampedAndLogged) {
    const StoredCase& c = GetParam();
    StorePlayer(3, 400, 0);
    // Overwrites one counter of an otherwise valid player, which is why exactly one log line is
    // expected below.
    store().SetInt(c.key, c.stored);
    store().Save();
    MakeInventory();
    EXPECT_EQ(c.InitScriptValue(), c.expected);
    ASSERT_EQ(log().Lines().size(), 1u);
    const std::string logged = fmt::format("\"{}\" of {}", c.key, c.stored);
    EXPECT_TRUE(log().Contains(logged)) << log().Lines().front();
}

// Negative counters come back as 0. Lives also have an upper limit, so 9 comes back as 5.
const StoredCase kStoredCases[] = {
    {"LifesAtIntMin", "Lifes", kMin, 0},
    {"LifesNegative", "Lifes", -2, 0},
    {"LifesAboveTheCap", "Lifes", 9, 5},
    {"GemsNegative", "Gems", -40, 0},
    {"GemsAtIntMin", "Gems", kMin, 0},
    {"AimBoostNegative", "AimBoost", -1, 0},
    {"ColorBallBoostAtIntMin", "ColorBallBoost", kMin, 0},
    {"ExtraSwitchBallsBoostNegative", "ExtraSwitchBallsBoost", -3, 0},
};

INSTANTIATE_TEST_SUITE_P(Counters, StoredRange, ::testing::ValuesIn(kStoredCases),
                         [](const ::testing::TestParamInfo<StoredCase>& info) { return info.param.name; });

using StoredRangeRules = InventoryTest;

// The sanitizer build aborted here: CapOfLife - Lifes overflowed in the resume check.
TEST_F(StoredRangeRules, LifesAtIntMinNoLongerOverflowsTheRefillCountdown) {
    StorePlayer(kMin, 400, 300);
    MakeInventory();
    LIFESAddCounter* label = MakeLabel();
    Frames(1);
    EXPECT_EQ(InitScript::Lifes, 0);
    EXPECT_TRUE(label->Started());
    // The stored 400 less 300 leaves 100, and the tolerance covers the one frame that has run.
    // With lives clamped to 0, the cap minus lives is 5 and fits in an int.
    EXPECT_NEAR(InitScript::RestLifeTimer, 100.0f, 0.05f);
    EXPECT_TRUE(log().Contains("\"Lifes\" of -2147483648"));
}

TEST_F(StoredRangeRules, TheCountdownIsKeptWithinTheRefillInterval) {
    struct Case {
        const char* name;
        float stored;
        float expected;
        bool logged;
    };
    // The range is 0 to 960, both ends allowed. A value slightly below zero is what a finished
    // countdown leaves behind, so -0.01 becomes 0 without a log line, while -5000 is reported.
    const Case cases[] = {
        {"far beyond the interval", 1e30f, 960.0f, true},
        {"just above the interval", 961.0f, 960.0f, true},
        {"the full interval", 960.0f, 960.0f, false},
        {"long past zero", -5000.0f, 0.0f, true},
        {"a frame past zero (stopped)", -0.01f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitScript::ResetState();
        // A capture per case, so that a message from the case before is not counted.
        eng::LogCapture log;
        StorePlayer(3, c.stored, 0);
        MakeInventory();
        EXPECT_EQ(InitScript::RestLifeTimer, c.expected);
        EXPECT_EQ(log.Contains("\"RestLifeTimer\""), c.logged);
    }
}

// A stock at the top of int must not wrap into a negative one when more is added.
TEST_F(StoredRangeRules, AddingToACounterAtTheTopOfIntStopsThere) {
    StorePlayer(3, 400, 0, kMax);
    store().SetInt("AimBoost", kMax);
    store().Save();
    MakeInventory();
    InitScript::AddGems(10);
    InitScript::AddBoost(BoostType::AimBoost, 2);
    // Lives stop at their cap of 5, and 3 plus the largest int must not overflow on the way there.
    InitScript::AddLife(kMax);
    EXPECT_EQ(InitScript::Gems, kMax);
    EXPECT_EQ(InitScript::AimBoost, kMax);
    EXPECT_EQ(InitScript::Lifes, 5);
    // Spending has the same guard at the bottom: 5 less than the lowest int plus one would wrap to
    // a large positive stock, so it stops at the lowest int.
    InitScript::SetGems(kMin + 1);
    InitScript::SpendGems(5);
    EXPECT_EQ(InitScript::Gems, kMin);
    EXPECT_EQ(store().GetInt("Gems"), kMin);
}

}  // namespace
}  // namespace progress_test
