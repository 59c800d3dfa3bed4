// The boost buttons: using a boost from the stock, the tick, the rainbow bubble, buying a boost in the
// popup and the stock counters.

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "power_fixture.h"
#include "progress/menus/boost_shop.h"
#include "progress/menus/menu_manager.h"
#include "progress/menus/purchased_menu.h"

namespace {

// Presses the boost buttons of a built board and reads back the stock counters in InitScript, the
// flags in BoostVariables, the tick and the shop popup. BuildPower has to run before a button is
// used, since Button looks up a live scene object by name and dereferences the result unchecked.
// Stock and flags are static and outlive a scene, so the loops that build several boards set or
// reset what each case relies on.
class PowerBoost : public PowerTest {
protected:
    Boost& Button(const char* name) { return *Component<Boost>(name); }
    bool Ticked(const char* name) { return Button(name).check->ActiveSelf(); }
    eng::Object& Popup() { return *MenuManager::Instance->MenuBoostShop.Get(); }
};

TEST_F(PowerBoost, AColourBallUsedTwiceBeforeTheShotDoesNothingTheSecondTime) {
    BuildPower();
    // Two in stock, so an empty stock cannot explain the ignored second press: the count runs 2,
    // 1, 1 and reaches 0 only after the shot.
    InitScript::ColorBallBoost = 2;
    Ball* launch = PlaceInLaunchSlot(ItemColor::BLUE);
    Boost& button = Button("BoostColorBall");
    button.OnClickBoost();
    EXPECT_EQ(InitScript::ColorBallBoost, 1);
    EXPECT_TRUE(launch->colorBoost);
    EXPECT_EQ(launch->Picture()->art, "ball_rainbow");
    EXPECT_TRUE(Ticked("BoostColorBall"));
    EXPECT_TRUE(InitScript::Instance->BoostActivated);
    Frames(1);
    EXPECT_EQ(CountNamed("Rainbow"), 1);

    button.OnClickBoost();
    EXPECT_EQ(InitScript::ColorBallBoost, 1) << "the second press takes nothing";
    EXPECT_FALSE(Popup().ActiveSelf());
    EXPECT_EQ(CountNamed("Rainbow"), 1);

    // Raises the shot event by hand, with no bubble flying. The launch slot then needs a fresh
    // bubble, because the old one already carries the rainbow.
    Ball::OnThrew.Invoke();
    EXPECT_FALSE(Ticked("BoostColorBall")) << "the tick goes with the shot";
    PlaceInLaunchSlot(ItemColor::RED);
    button.OnClickBoost();
    EXPECT_EQ(InitScript::ColorBallBoost, 0);
    EXPECT_TRUE(Ticked("BoostColorBall"));
}

TEST_F(PowerBoost, LevelBoostsSetTheirFlags) {
    struct Case {
        const char* button;
        // Pointers to static members, so one loop body serves both boosts and they stay valid
        // across scene rebuilds.
        bool* flag;
        int* stock;
    };
    for (const Case& c :
         {Case{"BoostAim", &BoostVariables::AimBoost, &InitScript::AimBoost},
          Case{"BoostExtra", &BoostVariables::ExtraSwitchBallsBoost, &InitScript::ExtraSwitchBallsBoost}}) {
        SCOPED_TRACE(c.button);
        BoostVariables::ResetBoosts();
        BuildPower();
        *c.stock = 1;
        Boost& button = Button(c.button);
        button.OnClickBoost();
        EXPECT_TRUE(*c.flag);
        EXPECT_EQ(*c.stock, 0);
        EXPECT_TRUE(button.check->ActiveSelf());
        // Shown again (as in the next level): the tick of an active level boost comes back.
        button.object().SetActive(false);
        // The stock is already 0 here, so the returning tick cannot depend on a boost being left.
        button.object().SetActive(true);
        EXPECT_TRUE(button.check->ActiveSelf());
    }
}

TEST_F(PowerBoost, APressThatDoesNotQualifyDoesNothing) {
    struct Case {
        const char* what;
        GameState state;
        Powerups carried;
    };
    // Each case breaks one condition only: the first two have a plain launch bubble in a wrong
    // state, the third the right state but a bubble already carrying FIRE.
    for (const Case& c : {Case{"blocked", GameState::BlockedGame, Powerups::NONE},
                          Case{"paused", GameState::Pause, Powerups::NONE},
                          Case{"power-up", GameState::Playing, Powerups::FIRE}}) {
        SCOPED_TRACE(c.what);
        BuildPower();
        InitScript::AimBoost = 1;
        Ball* launch = PlaceInLaunchSlot(ItemColor::BLUE);
        if (c.carried != Powerups::NONE) launch->PowerUp(c.carried);
        // Set last, because BuildPower leaves the session Playing.
        GameEvent::Instance->gameStatus = c.state;
        Button("BoostAim").OnClickBoost();
        EXPECT_FALSE(BoostVariables::AimBoost);
        EXPECT_EQ(InitScript::AimBoost, 1);
        EXPECT_FALSE(Ticked("BoostAim"));
    }
}

TEST_F(PowerBoost, AnEmptyStockOffersTheBoostForGems) {
    struct Case {
        int gems;
        bool bought;
    };
    // One gem below the price of 30 and exactly at it: 29 buys nothing and stays 29, 30 buys and
    // leaves 0.
    for (const Case& c : {Case{29, false}, Case{30, true}}) {
        SCOPED_TRACE(c.gems);
        BoostVariables::ResetBoosts();
        BuildPower();
        InitScript::AimBoost = 0;
        InitScript::Gems = c.gems;
        BoostShop& shop = *Popup().Get<BoostShop>();
        shop.prices[static_cast<int>(BoostType::AimBoost)] = 30;
        Button("BoostAim").OnClickBoost();
        ASSERT_TRUE(Popup().ActiveSelf());
        EXPECT_EQ(shop.boostType, BoostType::AimBoost);
        EXPECT_EQ(shop.price->text, "30");
        EXPECT_EQ(shop.title->text, "Long Aim");
        EXPECT_FALSE(BoostVariables::AimBoost) << "nothing is applied before paying";

        // Takes no argument: what is bought is the boostType that the button press left in the
        // shop.
        shop.BuyBoost();
        EXPECT_EQ(InitScript::Gems, c.bought ? 0 : c.gems);
        EXPECT_EQ(BoostVariables::AimBoost, c.bought);
        EXPECT_EQ(InitScript::AimBoost, 0) << "a bought boost never enters the stock";
        eng::Object* purchased = MenuManager::Instance->MenuPurchased.Get();
        EXPECT_EQ(purchased->ActiveSelf(), c.bought);
        if (c.bought) {
            EXPECT_EQ(purchased->Get<PurchasedMenu>()->text->text, "Long Aim is on!");
        }
        Advance(0.6);
        EXPECT_EQ(Popup().ActiveSelf(), !c.bought)
            << "the popup closes after paying and stays open otherwise";
        if (c.bought) {
            EXPECT_EQ(engine().store().GetInt("Gems"), 0) << "the payment is stored";
        }
    }
}

TEST_F(PowerBoost, AddBoostGoesThroughTheStoreAndShowsOnTheButton) {
    BuildPower();
    // Only the stored count is set, not the one in InitScript, so 1 + 2 = 3 in both places shows
    // that the sum starts from the store.
    engine().store().SetInt("ColorBallBoost", 1);
    InitScript::AddBoost(BoostType::ColorBallBoost, 2);
    EXPECT_EQ(engine().store().GetInt("ColorBallBoost"), 3);
    EXPECT_EQ(InitScript::ColorBallBoost, 3);
    // Gives the button a frame to take the new count into its label.
    Frames(1);
    const eng::Object* badge = Button("BoostColorBall").object().Find("Count/Label");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->Get<eng::Text>()->text, "3");
}

}  // namespace
