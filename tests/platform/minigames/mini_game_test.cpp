// The mini-game widgets on a running engine: rounds, their price, the should-buy event, the prize drawn
// being the one paid and the one shown, and the chest game's picks.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/minigames/prize_wheel.h"
#include "platform/minigames/treasure_hunt.h"
#include "platform/minigames/wheel_face.h"
#include "support/engine_fixture.h"

namespace {

// Plays both mini-games on a running engine and compares the prize drawn, the prize paid and the
// prize shown. Each prize gets a callback that notes its index in paid, and the event handlers
// collect reports or count offers to buy. A test grants free rounds or currency, starts a round
// with ValidateRound or Pick, and lets the engine run until the round is over. The order matters:
// a wheel's prize is fixed when its round starts, but it is paid only when the round ends.
class PrizeWheelTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        eng::Object* canvas = &eng::CreateCanvas(engine(), "Canvas")->object();
        eng::Object* face = eng::CreateWidget(canvas, "Face", eng::RectLayout::Fixed({400, 400}));
        wheel = face->Add<plat::PrizeWheel>();
        wheel->face = face->Add<plat::WheelFace>();
        wheel->spinSeconds = 3;
        for (int i = 0; i < 6; ++i) {
            // Equal weights let any slot come up, so the tests compare with the slot drawn instead
            // of a fixed one.
            wheel->prizes.push_back({fmt::format("prize{}", i), "", 1.0f, [this, i] { paid.push_back(i); }});
            wheel->icons.push_back(eng::CreateWidget(face, "Icon", eng::RectLayout::Fixed({40, 40})));
        }
        wheel->onRoundEnded.Add([this](const plat::RoundReport& r) { reports.push_back(r); });
        wheel->onShouldBuy.Add([this] { ++shouldBuy; });
        wheel->onPeg.Add([this] { ++pegs; });
        Frames(1);
    }
    // Answers whether the wheel came to rest; the ten seconds leave ample room for a spin of
    // three.
    bool SpinToEnd() {
        return RunUntil([this] { return !wheel->Spinning(); }, 10);
    }

    plat::PrizeWheel* wheel = nullptr;
    std::vector<int> paid;
    std::vector<plat::RoundReport> reports;
    int shouldBuy = 0, pegs = 0;
};

TEST_F(PrizeWheelTest, TheDrawnPrizeIsTheOnePaidAndTheOneTheWheelStopsOn) {
    for (int round = 0; round < 12; ++round) {
        wheel->mNumFreeRounds = 1;
        ASSERT_TRUE(wheel->ValidateRound());
        // The slot is known before the wheel has moved, so the spin only has to carry it to the
        // pointer.
        const int drawn = wheel->DrawnSlot();
        Advance(1.0);
        EXPECT_TRUE(wheel->Spinning()) << "the wheel is still turning after a second";
        EXPECT_TRUE(paid.size() == static_cast<size_t>(round)) << "nothing is paid before it stops";
        ASSERT_TRUE(SpinToEnd());
        // Later rounds start from wherever the previous one stopped, so this also covers starting
        // angles other than zero.
        EXPECT_EQ(wheel->SlotUnderPointer(), drawn);
        ASSERT_EQ(paid.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(paid.back(), drawn);
        ASSERT_EQ(reports.size(), static_cast<size_t>(round + 1));
        EXPECT_EQ(reports.back().slot, drawn);
        EXPECT_EQ(reports.back().picture, fmt::format("prize{}", drawn));
    }
    // Six slots give six pegs a turn, so four turns in each of twelve rounds make 288.
    EXPECT_GT(pegs, 12 * 6 * 4) << "at least four whole turns of pegs per spin";
}

TEST_F(PrizeWheelTest, ThePrizeIconsRideRoundWithTheFace) {
    wheel->mNumFreeRounds = 1;
    ASSERT_TRUE(wheel->ValidateRound());
    ASSERT_TRUE(SpinToEnd());
    // The icon of the slot under the pointer sits straight above the middle.
    const eng::Vec2 at = wheel->icons[static_cast<size_t>(wheel->DrawnSlot())]->LocalPosition();
    // The y axis points down, so above the middle is negative. A slot reaches 30 degrees to either
    // side of its centre, and 0.9 of the radius allows about 25, so the wheel must not stop right
    // on an edge.
    EXPECT_LT(at.y, -wheel->iconRadius * 0.9f);
    EXPECT_LT(std::abs(at.x), wheel->iconRadius * 0.5f);
    EXPECT_DOUBLE_EQ(wheel->face->angle, wheel->Angle());
}

TEST_F(PrizeWheelTest, FreeRoundsGoFirstThenCurrencyAtARisingCost) {
    // A paid round costs 1 plus 1 for each paid round before it: the first costs 1, the second 2.
    wheel->_InitialRoundCost = 1;
    wheel->_ExtraCostPerRound = 1;
    wheel->mNumFreeRounds = 1;
    wheel->AddCurrency(1);
    ASSERT_TRUE(wheel->ValidateRound());
    EXPECT_EQ(wheel->mNumFreeRounds, 0);
    EXPECT_EQ(wheel->Currency(), 1) << "the free round was spent, not the currency";
    EXPECT_FALSE(wheel->ValidateRound()) << "a round already running blocks another";
    ASSERT_TRUE(SpinToEnd());
    EXPECT_FALSE(reports.back().paid);

    ASSERT_TRUE(wheel->ValidateRound());
    EXPECT_EQ(wheel->Currency(), 0);
    ASSERT_TRUE(SpinToEnd());
    EXPECT_TRUE(reports.back().paid);
    // Two rounds have been played, but the free one does not raise the price: 1 + 1 x 1 = 2.
    EXPECT_EQ(wheel->NextRoundCost(), 2);
    wheel->AddCurrency(1);
    // Zero and negative amounts are ignored, so the balance stays at 1 and cannot be lowered this
    // way.
    wheel->AddCurrency(0);
    wheel->AddCurrency(-5);
    EXPECT_FALSE(wheel->ValidateRound()) << "one unit does not pay the second paid round";
    EXPECT_EQ(wheel->Currency(), 1);
    // Only the round that could not be paid made the offer; the one refused because the wheel was
    // turning did not.
    EXPECT_EQ(shouldBuy, 1);
}

TEST_F(PrizeWheelTest, ThePlayerWhoCannotPayIsOfferedToBuyOncePerCycle) {
    wheel->mNumFreeRounds = 0;
    EXPECT_FALSE(wheel->ValidateRound());
    EXPECT_FALSE(wheel->ValidateRound());
    EXPECT_EQ(shouldBuy, 1);
    // The flag is set along with the offer and holds back further ones until it is cleared, which
    // is why the second refusal above stayed silent.
    EXPECT_TRUE(wheel->isRewarded);
    wheel->isRewarded = false;  // the game arms the offer again
    EXPECT_FALSE(wheel->ValidateRound());
    EXPECT_EQ(shouldBuy, 2);
    EXPECT_TRUE(paid.empty());
}

TEST_F(PrizeWheelTest, AWheelClosedMidSpinStillPaysWhatItDrew) {
    wheel->mNumFreeRounds = 1;
    ASSERT_TRUE(wheel->ValidateRound());
    Advance(0.5);
    // Switching the object off ends the round at once: the prize is paid and the wheel jumps to
    // its slot, so a player who closes the window loses nothing.
    wheel->object().SetActive(false);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], wheel->DrawnSlot());
    EXPECT_EQ(wheel->SlotUnderPointer(), wheel->DrawnSlot());
}

TEST_F(PrizeWheelTest, OnlyPrizesWithAChanceAreDrawnAndAWheelWithoutOneStartsNothing) {
    for (auto& p : wheel->prizes) p.probability = 0;
    // Weights count only relative to each other, so the single positive one is certain to win
    // whatever its size.
    wheel->prizes[4].probability = 3;
    wheel->mNumFreeRounds = 1;
    ASSERT_TRUE(wheel->ValidateRound());
    ASSERT_TRUE(SpinToEnd());
    EXPECT_EQ(paid, std::vector<int>{4});

    wheel->prizes[4].probability = 0;
    wheel->mNumFreeRounds = 1;
    EXPECT_FALSE(wheel->ValidateRound());
    // The check for a prize that can be won has to come before the payment, or the player would
    // lose a round for nothing.
    EXPECT_EQ(wheel->mNumFreeRounds, 1) << "nothing is spent on a round that cannot start";
    EXPECT_TRUE(log().Contains("Mini-game has no prize that can be won"));
}

// Builds a window with three chests, each with a closed picture, a button and a hidden prize
// inside. The hunt sits on the window itself, so switching the window off and on closes and
// reopens the game.
class TreasureHuntTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        eng::Object* canvas = &eng::CreateCanvas(engine(), "Canvas")->object();
        window = eng::CreateWidget(canvas, "Window", eng::RectLayout::Stretch());
        hunt = window->Add<plat::TreasureHunt>();
        hunt->initialFreeRounds = 1;
        for (int i = 0; i < 3; ++i) {
            hunt->prizes.push_back({fmt::format("prize{}", i), "+1", 1.0f, [this, i] { paid.push_back(i); }});
            eng::Object* chest = eng::CreateWidget(window, "Chest", eng::RectLayout::Fixed({100, 100}));
            chest->Add<eng::Image>(hunt->closedArt);
            chest->Add<eng::Button>();
            plat::TreasureHunt::Chest c;
            c.chest = chest;
            c.prize = eng::CreateWidget(chest, "Prize", eng::RectLayout::Fixed({50, 50}));
            c.prize->Add<eng::Image>("");
            c.prize->SetActive(false);
            hunt->chests.push_back(c);
        }
        hunt->onRoundEnded.Add([this](const plat::RoundReport&) { ++ended; });
        hunt->onShouldBuy.Add([this] { ++shouldBuy; });
        Frames(1);
    }
    // Answers whether the opening finished within five seconds.
    bool OpenToEnd() {
        return RunUntil([this] { return !hunt->RoundRunning(); }, 5);
    }
    eng::Image& ChestArt(int i) { return *hunt->chests[static_cast<size_t>(i)].chest->Get<eng::Image>(); }

    eng::Object* window = nullptr;
    plat::TreasureHunt* hunt = nullptr;
    std::vector<int> paid;
    int ended = 0, shouldBuy = 0;
};

TEST_F(TreasureHuntTest, APickOpensThatChestAndLiftsOutThePrizeItPays) {
    ASSERT_TRUE(hunt->Pick(1));
    Advance(0.2);
    // The pick is already accepted at this point, yet the picture changes only after the rattle.
    EXPECT_EQ(ChestArt(1).art, hunt->closedArt) << "the chest rattles before it opens";
    ASSERT_TRUE(OpenToEnd());
    EXPECT_EQ(ChestArt(1).art, hunt->openArt);
    EXPECT_EQ(ChestArt(0).art, hunt->closedArt);
    ASSERT_EQ(paid.size(), 1u);
    eng::Object* prize = hunt->chests[1].prize.Get();
    EXPECT_TRUE(prize->ActiveInHierarchy());
    // The prize is random, so the picture is compared with the one that was actually paid.
    EXPECT_EQ(prize->Get<eng::Image>()->art, fmt::format("prize{}", paid[0]));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(hunt->IsOpen(1));
}

TEST_F(TreasureHuntTest, OpenChestsCannotBePickedAgainAndAPickWithoutPayIsAnOfferToBuy) {
    ASSERT_TRUE(hunt->Pick(0));
    ASSERT_TRUE(OpenToEnd());
    // A chest that is already open and an index beyond the last chest are refused before payment
    // comes up, so neither counts as an offer to buy. Only the pick of chest 2 does.
    EXPECT_FALSE(hunt->Pick(0));
    EXPECT_FALSE(hunt->Pick(7));
    EXPECT_FALSE(hunt->Pick(2)) << "no free pick and no currency";
    EXPECT_EQ(shouldBuy, 1);
    hunt->AddCurrency(1);
    ASSERT_TRUE(hunt->Pick(2));
    ASSERT_TRUE(OpenToEnd());
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_EQ(hunt->PickedChest(), 2);
}

TEST_F(TreasureHuntTest, OpeningWithStartOnOpenDealsANewGameAndWithoutItContinues) {
    ASSERT_TRUE(hunt->Pick(0));
    ASSERT_TRUE(OpenToEnd());
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_TRUE(hunt->IsOpen(0)) << "without the flag the same game goes on";
    // Reopening does not hand the spent free pick back.
    EXPECT_EQ(hunt->mNumFreeRounds, 0);

    // With the flag set, reopening closes the chests, hides the prizes, restores the free rounds
    // to initialFreeRounds and sets the count of paid rounds, which drives the price, back to
    // zero.
    hunt->startOnOpen = true;
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_FALSE(hunt->IsOpen(0));
    EXPECT_EQ(ChestArt(0).art, hunt->closedArt);
    EXPECT_FALSE(hunt->chests[0].prize->ActiveInHierarchy());
    EXPECT_EQ(hunt->mNumFreeRounds, 1);
    EXPECT_EQ(hunt->PaidRounds(), 0);
}

}  // namespace
