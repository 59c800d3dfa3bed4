// Opening and closing the shop scene over the map and over the game: the scene beneath, the game's
// clock and session state, the window that slides in, and the boost popup's way into the gem shop.

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "play/game_event.h"
#include "progress/menus/boost_shop.h"
#include "progress/menus/menu_manager.h"
#include "shop_fixture.h"
#include "store/shop/shop_promo_window.h"
#include "store/shop/shop_view.h"

namespace {

// A promotion window as the offer's view would fill the shop's slot with.
class FakePromoWindow : public eng::Component, public ShopPromoWindow {
public:
    // Goes up at once, without a slide, so WindowShown answers true from the same call on.
    void ShowWindow() override {
        ++shown;
        up = true;
    }
    void HideWindow() override { up = false; }
    bool WindowShown() const override { return up; }
    int shown = 0;
    bool up = false;
};

// Adds the name of the active scene and a way into a level that is really being played. The tests
// need both to tell which scene is on top and whether the session under the shop was left alone.
class ShopSceneTest : public ShopTest {
protected:
    std::string Active() { return engine().ActiveScene() ? engine().ActiveScene()->Name() : ""; }
    void LoadGame() {
        // The progress is stored before the scene loads, so that the game starts from it on level
        // 9.
        engine().store().SetInt("Lauched", 1);
        engine().store().SetInt("OpenLevel", 9);
        engine().store().Save();
        ASSERT_TRUE(engine().LoadScene("game"));
        Frames(2);
        bool playing = false;
        // Waits at most 600 frames, ten seconds of game time, and stops at the first frame in
        // which the level is playing.
        for (int i = 0; i < 600 && !playing; ++i) {
            Frames(1);
            playing = GameEvent::Status() == GameState::Playing;
        }
        ASSERT_TRUE(playing) << "state " << static_cast<int>(GameEvent::Status());
    }
};

TEST_F(ShopSceneTest, OpenFromTheMapThenCloseGivesTheMapBackAndOpensAgain) {
    Start();
    LoadMap();
    // The second round shows that closing left nothing behind that would block another opening.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Tap(shop_scene::ClickTarget(engine(), "Shop/Open"));
        EXPECT_TRUE(Shop::isShopOpened) << "the map's gem chip opens the shop";
        Shop::Open();  // a second open while loading is ignored
        Seconds(1.5);
        EXPECT_EQ(Active(), "Shop");
        // The shop remembers the scene it was opened from, which is the one that must be active
        // again after closing.
        EXPECT_EQ(Shop::callScene, "map");
        EXPECT_EQ(Shop::WindowShowing(), "main");
        // The map and one shop. A third scene would mean that the second Open had loaded another.
        EXPECT_EQ(engine().LoadedScenes().size(), 2u) << "one shop over the map";
        EXPECT_EQ(GameEvent::Status(), GameState::Map);

        Tap(shop_scene::ClickTarget(engine(), "Shop/Close"));
        Frames(3);
        EXPECT_FALSE(Shop::isShopOpened);
        EXPECT_EQ(Active(), "map");
        EXPECT_EQ(engine().GetScene("Shop"), nullptr) << "the shop scene is gone";
        EXPECT_EQ(GameEvent::Status(), GameState::Map);
    }
    // Both rounds must pass without a single line in the captured log.
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ShopSceneTest, OverTheGameTheGameStandsStillAndClosingResumesItWhereItWas) {
    Start();
    LoadGame();
    Shop::Open();
    Seconds(1.5);
    ASSERT_EQ(Active(), "Shop");
    const double before = engine().clock().Time();
    Seconds(2);
    // Exact equality is right here: at time scale 0 the frames add nothing to the clock, however
    // many run.
    EXPECT_EQ(engine().clock().Time(), before) << "the game's clock stands still under the shop";
    EXPECT_EQ(Shop::WindowShowing(), "main") << "the shop itself runs on real time";
    EXPECT_EQ(GameEvent::Status(), GameState::Playing);

    Shop::Close();
    Frames(3);
    EXPECT_EQ(Active(), "game");
    EXPECT_EQ(engine().clock().TimeScale(), 1.0f);
    // The clock goes on from the time at which it stopped, so three frames are enough to pass it.
    EXPECT_GT(engine().clock().Time(), before);
    EXPECT_EQ(GameEvent::Status(), GameState::Playing);
}

// The back key belongs to whatever is on top: the sheet (a cancel), then the result window, then the
// shop itself; the game under it neither quits nor closes its menus.
TEST_F(ShopSceneTest, TheBackKeyCancelsTheSheetThenClosesTheShopAndNeverQuitsTheGame) {
    Start();
    LoadGame();
    OpenShop();
    // Queues one press and runs two frames for it to be handled. Each press must act on the
    // topmost window alone, which is why the state is checked after every one.
    auto back = [this] {
        engine().Get<eng::Input>()->PushKeyDown(eng::Key::Escape);
        Frames(2);
    };
    Tap(BuyButton("gems_500"));
    ASSERT_TRUE(Sheet()->Showing());
    back();
    EXPECT_FALSE(Sheet()->Showing());
    EXPECT_TRUE(Shop::isShopOpened);
    // The result window needs its slide before it counts as showing.
    Seconds(1.2);
    EXPECT_EQ(Shop::WindowShowing(), "failed") << "the cancel is reported";
    back();
    // Leaves time for the result window to slide out, after which the main window is on top again.
    Seconds(0.7);
    EXPECT_EQ(Shop::WindowShowing(), "main");
    back();
    Frames(3);
    EXPECT_FALSE(Shop::isShopOpened);
    // Checked after all three presses, so none of them may have reached the game's own handling of
    // the key.
    EXPECT_FALSE(engine().QuitRequested()) << "the back key closed the shop, not the game";
    EXPECT_EQ(GameEvent::Status(), GameState::Playing);
}

// Regression: a scene load that replaces every scene while the shop is up took the shop with it but left
// it marked open (so it never opened again) and the game's clock stopped.
TEST_F(ShopSceneTest, ASceneLoadThatReplacesTheShopClosesItAndStartsTheClockAgain) {
    Start();
    LoadGame();
    OpenShop();
    // Makes sure that the clock is really stopped first; otherwise the 1 expected later would
    // prove nothing.
    ASSERT_EQ(engine().clock().TimeScale(), 0.0f);
    // Replaces the scenes without a call to Shop::Close, so the flag and the clock have to be
    // restored as the shop goes away.
    ASSERT_TRUE(engine().LoadScene("map"));
    Frames(3);
    EXPECT_FALSE(Shop::isShopOpened);
    EXPECT_EQ(engine().clock().TimeScale(), 1.0f);
    OpenShop();
    EXPECT_EQ(Shop::WindowShowing(), "main") << "the shop opens again";
}

TEST_F(ShopSceneTest, BoostPopupOpensTheGemShopAt29GemsAndSellsAt30) {
    Start();
    LoadGame();
    BoostShop* popup = MenuManager::Instance->MenuBoostShop->Get<BoostShop>();
    // One gem below the price of 30 and exactly the price: the second case shows that an equal
    // balance is enough.
    for (int gems : {29, 30}) {
        SCOPED_TRACE(gems);
        InitScript::SetGems(gems);
        // Stays -1 unless the callback runs, which tells a refused sale from one made at any
        // price.
        int paid = -1;
        // Sets the price here, so the two balances stay on either side of it whatever the popup
        // was built with.
        popup->prices[static_cast<int>(BoostType::AimBoost)] = 30;
        // The popup hands over the price and the callback spends the gems. That is why the balance
        // is 30 - 30 = 0 after the sale and still 29 after the refusal.
        popup->SetBoost(BoostType::AimBoost, [&paid](int price) {
            paid = price;
            InitScript::SpendGems(price);
        });
        popup->BuyBoost();
        Frames(2);
        if (gems == 29) {
            EXPECT_TRUE(Shop::isShopOpened) << "a shortage opens the gem shop";
            EXPECT_EQ(paid, -1);
            EXPECT_EQ(InitScript::Gems, 29);
            Seconds(1.5);
            EXPECT_EQ(Shop::WindowShowing(), "main");
            // The shop and then the popup must be closed, with time for the popup to go, so that
            // the second round starts from the plain game.
            Shop::Close();
            Frames(3);
            popup->CloseMenu();
            Seconds(0.6);
        } else {
            EXPECT_FALSE(Shop::isShopOpened);
            EXPECT_EQ(paid, 30);
            EXPECT_EQ(InitScript::Gems, 0);
        }
    }
}

TEST_F(ShopSceneTest, PromoWindowOpensInsteadOfTheMainWindowWhenTheOfferFillsTheSlot) {
    Start();
    // Registered after Start, which makes a new engine, and before the shop opens, which is when
    // the slot is filled from this template.
    engine().RegisterTemplate(shop_scene::kPromoTemplate, [](eng::Engine& e, eng::Object* parent) {
        eng::Object* o = e.CreateObject("Promo", parent);
        o->Add<FakePromoWindow>();
        return o;
    });
    LoadMap();
    Shop::Open(true);
    Seconds(1.5);
    EXPECT_EQ(Shop::WindowShowing(), "promo");
    EXPECT_FALSE(ShopView::instance->object().ActiveSelf()) << "the main window stays out";
    // Hiding the promotion window is what brings the main one in; no second call to open it is
    // needed.
    Shop::HidePromoOfferWindow();
    Frames(1);
    EXPECT_EQ(Shop::WindowShowing(), "main") << "the main window takes the promotion window's place";
}

TEST_F(ShopSceneTest, TheOffersWindowShowsTheTimeLeftAndBuyingItGivesTheShopBack) {
    Start();
    LoadMap();
    Shop::ResetState();  // the offer's own first-visit opening is not what this test looks at
    Shop::Open(true);
    Seconds(1.5);
    ASSERT_EQ(Shop::WindowShowing(), "promo");
    eng::Object* window = engine().Find("CanvasShop")->Find("Shop/PromoWindow/PromoWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LocalPosition().x, 0.0f) << "slid in";
    EXPECT_EQ(window->Find("Timer/Label")->Get<eng::Text>()->text, "1d 23h");
    const int gems = InitScript::Gems;
    Tap(window->Find("Buy"));
    ASSERT_TRUE(Sheet()->Showing());
    Sheet()->Confirm();
    // Covers two movements at once: the promotion window leaving and the result window arriving.
    Seconds(1.2);
    EXPECT_EQ(InitScript::Gems, gems + 1500);
    EXPECT_EQ(Shop::WindowShowing(), "success");
    EXPECT_EQ(RowCount("Vip"), "+3pts");
    // The window leaves the view but its object stays alive, so the pointer found before the
    // purchase can still be read.
    EXPECT_NE(window->LocalPosition().x, 0.0f) << "the claimed offer's window slid out";
    EXPECT_TRUE(ShopView::instance->object().ActiveSelf()) << "the main window is back under the result";
    EXPECT_EQ(window->Find("Timer/Label")->Get<eng::Text>()->text, "Now");
}

TEST_F(ShopSceneTest, F1AndF2SlideTheResultWindowInAndOut) {
    Start();
    LoadMap();
    OpenShop();
    // Brings the result window in with no purchase behind it.
    engine().Get<eng::Input>()->PushKeyDown(eng::Key::F1);
    Seconds(1.2);
    // An empty name makes ResultRow return the result window itself instead of one of its rows.
    EXPECT_TRUE(ResultRow("")->ActiveSelf());
    EXPECT_EQ(ResultRow("")->LocalPosition().y, 0.0f);
    engine().Get<eng::Input>()->PushKeyDown(eng::Key::F2);
    Seconds(0.7);
    // The window is switched off once it has slid out, not left active outside the screen.
    EXPECT_FALSE(ResultRow("")->ActiveSelf());
}

}  // namespace
