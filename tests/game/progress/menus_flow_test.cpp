// The menus around a level: the continue offer, game over, quitting, the pre-play menu and the back key.

#include <ostream>

#include "board/level_data.h"
#include "core/level_editor_base.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/progress/menus_fixture.h"
#include "progress/init_script.h"
#include "progress/menus/boost_shop.h"

namespace {

// Plays a level, opens the menus around it by button name, status change or back key, and reads
// back the game status, the showing menus and the player's lives and gems. Every test loads the
// pets level first, because the menu holder and the session belong to a running level. Status and
// counters are read right after a press, while Advance gives a menu time to finish opening or
// closing. Tests that leave a level keep the old GameEvent instance before the press and compare
// it afterwards: a different instance means that the level was loaded again.
struct ContinueCase {
    const char* name;
    int failedCost;
    int gems;
    bool continues;  // false: the gem shop opens and the offer stays
};

// GoogleTest uses this operator to print the case in a failure message; without it the struct
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const ContinueCase& c) {
    return out << "cost " << c.failedCost << " with " << c.gems << " gems";
}

class ContinueTest : public MenusTest, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueTest, ContinuingCostsFailedCostGemsOrOpensTheGemShop) {
    const ContinueCase& c = GetParam();
    // The price is set before the level loads, so the level editor object must already exist here
    // and has to keep the value through the load.
    LevelEditorBase::THIS->FailedCost = c.failedCost;
    LoadAndPlay(fixture_level::kPets);
    InitScript::SetGems(c.gems);
    // Taken before the offer appears, so the last check covers both failing the level and
    // answering the offer.
    const int lives = InitScript::Lifes;
    ToContinueOffer();
    ASSERT_TRUE(MenuShown("PreFailedBanner"));

    ASSERT_TRUE(Press("PreFailedBanner", "Play"));
    if (c.continues) {
        EXPECT_EQ(InitScript::Gems, c.gems - c.failedCost);
        // The limit stands at 0 during the offer, as the refused branch shows, so after paying it
        // equals the extra moves exactly.
        EXPECT_EQ(LevelData::LimitAmount(), LevelEditorBase::THIS->ExtraFailedMoves);
        EXPECT_EQ(Status(), GameState::WaitAfterClose);
        EXPECT_FALSE(MenuShown("MenuCurrencyShop"));
        // Closing the offer does not resume play at once: the status waits in WaitAfterClose and
        // turns to Playing within 1.1 seconds.
        Advance(1.1);
        EXPECT_EQ(Status(), GameState::Playing) << "play resumes";
        EXPECT_FALSE(MenuShown("PreFailedBanner"));
    } else {
        EXPECT_EQ(InitScript::Gems, c.gems) << "never below the price";
        EXPECT_EQ(LevelData::LimitAmount(), 0);
        EXPECT_EQ(Status(), GameState::PreFailed);
        EXPECT_TRUE(MenuShown("MenuCurrencyShop"));
        EXPECT_TRUE(MenuShown("PreFailedBanner")) << "the offer stays open";
        // The holder is dereferenced on the next line, so a null one has to stop the test here.
        ASSERT_TRUE(Menus());
        EXPECT_EQ(Menus()->ShowingMenus(), (std::vector<std::string>{"PreFailedBanner", "MenuCurrencyShop"}));
    }
    EXPECT_EQ(InitScript::Lifes, lives) << "continuing costs no life";
}

// The cases sit on both sides of the price: 12 gems against 12 pay and leave 0, 12 against 13 are
// one short and stay untouched, and a price of 0 is met by 0 gems. The names become part of the
// test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Continue, ContinueTest,
                         ::testing::Values(ContinueCase{"Pays5Of20", 5, 20, true},
                                           ContinueCase{"PaysAllItHas", 12, 12, true},
                                           ContinueCase{"TooFewGems", 13, 12, false},
                                           ContinueCase{"FreeWithNoGems", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenusTest, DecliningCostsOneLifeAndClosingGameOverCostsNoSecond) {
    LoadAndPlay(fixture_level::kPets);
    // Tops the lives up, so there would still be one to take if closing the game-over menu charged
    // again.
    InitScript::AddLife(5);
    const int lives = InitScript::Lifes;
    ToContinueOffer();
    ASSERT_TRUE(Press("PreFailedBanner", "CloseMenu"));
    EXPECT_EQ(Status(), GameState::GameOver);
    // The life goes at the moment of declining, before the game-over menu has had time to open.
    EXPECT_EQ(InitScript::Lifes, lives - 1);
    Advance(0.6);
    EXPECT_TRUE(MenuShown("MenuGameOver"));
    EXPECT_FALSE(MenuShown("PreFailedBanner"));

    const GameEvent* before = GameEvent::Instance.Get();
    ASSERT_TRUE(Press("MenuGameOver", "CloseMenu"));
    EXPECT_TRUE(Reloaded(before)) << "closing the game-over menu leaves the level";
    EXPECT_EQ(InitScript::Lifes, lives - 1) << "no second life";
    // The stored count is compared too, since the level has been left by now and the next one
    // starts from what was saved.
    EXPECT_EQ(engine().store().GetInt("Lifes"), lives - 1);
}

TEST_F(MenusTest, TheBackKeyDeclinesTheOfferLikeItsCloseButton) {
    LoadAndPlay(fixture_level::kPets);
    const int lives = InitScript::Lifes;
    ToContinueOffer();
    // The key is only queued here; the frames that follow let the input and the menus handle it.
    input_->PushKeyDown(eng::Key::Escape);
    Frames(2);
    EXPECT_FALSE(engine().QuitRequested()) << "a menu was showing: the key closes it";
    EXPECT_EQ(Status(), GameState::GameOver);
    EXPECT_EQ(InitScript::Lifes, lives - 1);
}

TEST_F(MenusTest, TheBackKeyClosesTheTopMenuFirstAndQuitsOnlyWithoutMenus) {
    LoadAndPlay(fixture_level::kPets);
    ASSERT_TRUE(Press("PlayMain", "Pause"));
    EXPECT_EQ(Status(), GameState::Pause);
    Advance(0.4);
    ASSERT_TRUE(Press("MenuPause", "ShowSettings"));
    Advance(0.4);
    // The list runs from the first menu shown to the latest, so the last entry is the one that the
    // back key closes.
    EXPECT_EQ(Menus()->ShowingMenus(), (std::vector<std::string>{"MenuPause", "MenuSettings"}));

    input_->PushKeyDown(eng::Key::Escape);
    Advance(0.6);
    EXPECT_EQ(Menus()->ShowingMenus(), std::vector<std::string>{"MenuPause"}) << "settings closed first";
    EXPECT_EQ(Status(), GameState::Pause);
    input_->PushKeyDown(eng::Key::Escape);
    Advance(0.6);
    EXPECT_TRUE(Menus()->ShowingMenus().empty());
    // The resume delay outlasts the closing animation: 0.6 seconds after the key the status is
    // still WaitAfterClose, and after 0.6 more it is Playing.
    EXPECT_EQ(Status(), GameState::WaitAfterClose) << "closing the pause menu resumes";
    EXPECT_FALSE(engine().QuitRequested());
    Advance(0.6);
    EXPECT_EQ(Status(), GameState::Playing);

    input_->PushKeyDown(eng::Key::Escape);
    Frames(2);
    EXPECT_TRUE(engine().QuitRequested()) << "with no menu the back key quits";
}

TEST_F(MenusTest, QuitFromALevelGivesTheLifeBackAndLeavesTheLevel) {
    LoadAndPlay(fixture_level::kPets);
    // Makes room below the cap, because a full count could not show the life coming back. With a
    // cap of 5, a full player drops to 3 and quitting gives 4.
    InitScript::SpendLife(2);
    const int lives = InitScript::Lifes;
    ASSERT_TRUE(Press("PlayMain", "Pause"));
    Advance(0.4);
    const GameEvent* before = GameEvent::Instance.Get();
    ASSERT_TRUE(Press("MenuPause", "Quit"));
    EXPECT_EQ(InitScript::Lifes, lives + 1);
    EXPECT_TRUE(Reloaded(before));
    EXPECT_FALSE(engine().QuitRequested()) << "in a level Quit leaves the level, not the game";
}

TEST_F(MenusTest, PrePlayWithNoLivesOpensTheLivesShopInsteadOfTheLevel) {
    LoadAndPlay(fixture_level::kPets);
    while (InitScript::Lifes > 0) InitScript::SpendLife(1);
    // Entering the PlayMenu status is what opens the pre-play menu; no button is involved.
    holder().GameStatus(GameState::PlayMenu);
    Advance(0.4);
    ASSERT_TRUE(MenuShown("MenuPlay"));
    const GameEvent* before = GameEvent::Instance.Get();
    ASSERT_TRUE(Press("MenuPlay", "Play"));
    Advance(0.4);
    EXPECT_TRUE(MenuShown("MenuLifeShop"));
    EXPECT_TRUE(MenuShown("MenuPlay"));
    // The same instance after 0.4 seconds shows that the press was refused, and it stays valid for
    // the reload check at the end.
    EXPECT_EQ(GameEvent::Instance.Get(), before) << "no level is loaded";

    // Refilling for gems: the price is the refill cost; then the level starts.
    InitScript::SetGems(LevelEditorBase::THIS->CostIfRefill);
    // The player holds exactly the refill price, so the purchase must succeed at equality and
    // leave 0 gems.
    ASSERT_TRUE(Press("MenuLifeShop", "BuyLife"));
    EXPECT_EQ(InitScript::Lifes, InitScript::CapOfLife);
    EXPECT_EQ(InitScript::Gems, 0);
    // The shop closes by itself after the purchase, which uncovers the pre-play menu for the
    // second press.
    Advance(0.6);
    EXPECT_FALSE(MenuShown("MenuLifeShop"));
    ASSERT_TRUE(Press("MenuPlay", "Play"));
    EXPECT_TRUE(Reloaded(before));
}

TEST_F(MenusTest, BuyingLivesWithTooFewGemsOpensTheGemShopAndFullLivesOpenNoShop) {
    LoadAndPlay(fixture_level::kPets);
    // One life must be missing, since the shop does not open while lives are full.
    InitScript::SpendLife(1);
    // One gem short is the closest refusal: neither the gems nor the lives may change, and the gem
    // shop opens over the lives shop.
    InitScript::SetGems(LevelEditorBase::THIS->CostIfRefill - 1);
    Menus()->ShowLifeShop();
    Advance(0.4);
    ASSERT_TRUE(Press("MenuLifeShop", "BuyLife"));
    EXPECT_EQ(InitScript::Gems, LevelEditorBase::THIS->CostIfRefill - 1);
    EXPECT_EQ(InitScript::Lifes, InitScript::CapOfLife - 1);
    EXPECT_TRUE(MenuShown("MenuCurrencyShop"));
    EXPECT_TRUE(MenuShown("MenuLifeShop"));

    InitScript::RestoreLifes();
    // Hidden directly instead of through its close button, so the shop is surely off before the
    // call that must not open it.
    Menus()->MenuByName("MenuLifeShop")->SetActive(false);
    Menus()->MenuByName("MenuPlay")->Get<AnimationManager>()->BuyLifeShop();
    EXPECT_FALSE(MenuShown("MenuLifeShop")) << "lives are full";
}

TEST_F(MenusTest, TheVideoButtonsStayHiddenWhileNoVideoIsReady) {
    LoadAndPlay(fixture_level::kPets);
    ToContinueOffer();
    EXPECT_FALSE(Menu("PreFailedBanner")->Find("Image/KliszaAnimowana")->ActiveSelf());
    Menus()->ShowLifeShop();
    Advance(0.4);
    EXPECT_FALSE(Menu("MenuLifeShop")->Find("Image/Video")->ActiveSelf());
    // A hidden button must also be out of reach by its operation name, or a press could still
    // start a video.
    EXPECT_EQ(Menu("MenuLifeShop")->Get<AnimationManager>()->OperationButton("ShowAds"), nullptr);
}

TEST_F(MenusTest, PauseStopsAndResumesTheSession) {
    LoadAndPlay(fixture_level::kPets);
    ASSERT_TRUE(Press("PlayMain", "Pause"));
    EXPECT_EQ(Status(), GameState::Pause);
    Advance(0.4);
    EXPECT_TRUE(MenuShown("MenuPause"));
    ASSERT_TRUE(Press("MenuPause", "CloseMenu"));
    EXPECT_EQ(Status(), GameState::WaitAfterClose);
    // Play resumes through the same delay as after the continue offer, so the status is read again
    // only after 1.1 seconds.
    Advance(1.1);
    EXPECT_EQ(Status(), GameState::Playing);
    EXPECT_FALSE(MenuShown("MenuPause"));
}

TEST_F(MenusTest, ThePrePlayMenuShowsTheStoredStarsOfTheChosenLevel) {
    LoadAndPlay(fixture_level::kPets);
    engine().store().SetInt("OpenLevel", 7);
    // The star key pads the level number to three digits, so level 7 is read from
    // "Level.007.StarsCount".
    engine().store().SetInt("Level.007.StarsCount", 2);
    eng::Object* menu = Menu("MenuPlay");
    eng::Object* third = menu->Find("Image/StarSlot3/Star");
    // With 2 stars stored the menu switches stars 1 and 2 on and leaves star 3 alone. Turning star
    // 3 on by hand makes that visible, as it would be off if the menu cleared it.
    third->SetActive(true);  // the scene's state of star 3
    holder().GameStatus(GameState::PlayMenu);
    EXPECT_TRUE(menu->Find("Image/StarSlot1/Star")->ActiveSelf());
    EXPECT_TRUE(menu->Find("Image/StarSlot2/Star")->ActiveSelf());
    EXPECT_TRUE(third->ActiveSelf()) << "star 3 keeps its state";
    EXPECT_EQ(menu->Find("Image/Ribbon/Title")->Get<eng::Text>()->text, "Level 7");

    // A count of 0 is handled differently from 2: showing the menu again switches off all three
    // stars, including the third one that was left on before.
    engine().store().SetInt("Level.007.StarsCount", 0);
    menu->SetActive(false);
    EXPECT_EQ(Status(), GameState::Map) << "closing the pre-play menu returns to the map state";
    // The stars are read from the store when the menu becomes active, so it has to be hidden and
    // shown again to pick up the new count.
    menu->SetActive(true);
    for (const char* star : {"Image/StarSlot1/Star", "Image/StarSlot2/Star", "Image/StarSlot3/Star"})
        EXPECT_FALSE(menu->Find(star)->ActiveSelf()) << star;
}

TEST_F(MenusTest, NextLevelRaisesTheStoredLevelAndLoadsIt) {
    LoadAndPlay(fixture_level::kPets);
    // The next level is counted from the stored "OpenLevel", so 3 becomes 4 whichever level the
    // fixture has loaded.
    engine().store().SetInt("OpenLevel", 3);
    Menus()->ShowWin();
    Advance(0.4);
    const GameEvent* before = GameEvent::Instance.Get();
    ASSERT_TRUE(Press("MenuComplete", "GoToNextLevel"));
    EXPECT_EQ(engine().store().GetInt("OpenLevel"), 4);
    EXPECT_TRUE(Reloaded(before));
}

}  // namespace

namespace {

TEST_F(MenusTest, TheBoostPopupsAreMenusTooTheBackKeyClosesThemAndTheyOpenWholeAgain) {
    LoadAndPlay(fixture_level::kPets);
    eng::Object* shop = Menus()->MenuBoostShop.Get();
    ASSERT_NE(shop, nullptr);
    BoostShop* offer = shop->Get<BoostShop>();
    // SetBoost both fills the shop and shows it; the callback is not needed here and does nothing.
    offer->SetBoost(BoostType::AimBoost, [](int) {});
    Advance(0.4);
    EXPECT_EQ(Menus()->ShowingMenus(), std::vector<std::string>{"MenuBoostShop"});
    input_->PushKeyDown(eng::Key::Escape);
    Advance(0.6);
    EXPECT_FALSE(shop->ActiveSelf());
    EXPECT_FALSE(engine().QuitRequested());

    offer->SetBoost(BoostType::AimBoost, [](int) {});
    Advance(0.4);
    EXPECT_TRUE(shop->ActiveSelf());
    // Closing shrinks the popup's scale, and the same object is used again, so opening has to
    // bring the scale back to 1 or the popup would stay invisible.
    EXPECT_FLOAT_EQ(shop->LocalScale().x, 1.0f) << "shown whole after the back key shrank it";
    // The shop is closed before the next popup opens, so that the list checked below holds the
    // purchase popup alone.
    offer->CloseMenu();
    Advance(0.6);

    eng::Object* purchased = Menus()->MenuPurchased.Get();
    Menus()->ShowPurchased(BoostType::AimBoost);
    Advance(0.4);
    EXPECT_EQ(Menus()->ShowingMenus(), std::vector<std::string>{"MenuPurchased"});
    input_->PushKeyDown(eng::Key::Escape);
    Advance(0.6);
    EXPECT_FALSE(purchased->ActiveSelf());
    Menus()->ShowPurchased(BoostType::AimBoost);
    Advance(0.4);
    EXPECT_FLOAT_EQ(purchased->LocalScale().x, 1.0f) << "shown whole after the back key shrank it";
}

}  // namespace
