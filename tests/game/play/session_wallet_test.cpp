// The wallet chips of the game scene follow the inventory: lives with their refill clock, and gems.
#include "game/play/session_fixture.h"
#include "progress/inventory_counters.h"
#include "progress/lifes_add_counter.h"

namespace {

using WalletTest = SessionTest;

TEST_F(WalletTest, ChipsShowLivesWithTheirClockAndGems) {
    LoadAndPlay(fixture_level::kPets);
    eng::Object* lives = engine().Find("Lives");
    eng::Object* gems = engine().Find("Gems");
    ASSERT_TRUE(lives && gems);
    EXPECT_EQ(lives->Get<LifesCounter>()->Shown(), std::to_string(InitScript::Lifes));
    EXPECT_EQ(gems->Get<GemsCounter>()->Shown(), std::to_string(InitScript::Gems));
    // Full lives show this text in place of a running clock; the leading spaces are part of it.
    EXPECT_EQ(lives->Get<LIFESAddCounter>()->Shown(), "   Full");

    // The starting balance is kept so that only the gain is tested: 20 gems before would have to
    // read "27".
    int before = InitScript::Gems;
    InitScript::AddGems(7);
    InitScript::SpendLife(1);
    // The chips are read after two frames, which gives them time to take up the new inventory
    // values.
    Frames(2);
    EXPECT_EQ(gems->Get<GemsCounter>()->Shown(), std::to_string(before + 7));
    EXPECT_EQ(lives->Get<LifesCounter>()->Shown(), std::to_string(InitScript::Lifes));
    EXPECT_NE(lives->Get<LIFESAddCounter>()->Shown(), "   Full") << "a missing life starts the clock";
}

}  // namespace
