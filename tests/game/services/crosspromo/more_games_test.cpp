// The more-games panel: each of the four choices opens its own fixed Android link on accept, nothing
// opens before a choice, the panel button removes itself from a scene without the panel, and the back
// key closes the question and then the panel.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "platform/platform_services.h"
#include "progress/menus/menu_manager.h"
#include "scenes/more_games_widgets.h"
#include "services/crosspromo/more_games.h"
#include "support/engine_fixture.h"

namespace CrossPromotion {
namespace {

class MoreGamesTest : public eng::test::EngineTest {
protected:
    void SetUp() override {
        plat::PlatformServicesOptions o;
        o.waitForNetwork = true;
        o.desktopNotifications = false;
        o.openLinks = false;
        plat::InstallPlatformServices(engine(), plat::PlatformConfig{}, o);
    }
    const std::vector<std::string>& Opened() { return plat::PlatformServices::Of(engine())->OpenedLinks(); }
};

TEST_F(MoreGamesTest, EachChoiceShowsThePanelAndAcceptOpensItsOwnAndroidLink) {
    auto* games = engine().CreateObject("MoreGames")->Add<MoreGames>();
    eng::Object* panel = engine().CreateObject("DownloadPanel");
    panel->SetActive(false);
    games->DownloadPanel = panel;
    games->AcceptButton();
    EXPECT_TRUE(Opened().empty());
    const std::array<std::function<void()>, 4> choices{
        [games] { games->FirstGame(); }, [games] { games->SecondGame(); }, [games] { games->ThirdGame(); },
        [games] { games->FourthGame(); }};
    for (int i = 0; i < 4; ++i) {
        panel->SetActive(false);
        choices[static_cast<size_t>(i)]();
        EXPECT_EQ(games->GameID, i + 1);
        EXPECT_TRUE(panel->ActiveSelf());
        games->AcceptButton();
        ASSERT_EQ(Opened().size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(Opened().back(), games->androidLinks[static_cast<size_t>(i)]);
    }
    // The iOS links are kept, never opened.
    for (const std::string& link : Opened()) EXPECT_EQ(link.rfind("market://details?id=", 0), 0u) << link;
}

TEST_F(MoreGamesTest, ALinkThatIsNotAStoreOrHttpsLinkIsRefused) {
    auto* games = engine().CreateObject("MoreGames")->Add<MoreGames>();
    games->androidLinks[0] = "market://details?id=a;reboot";
    games->FirstGame();
    games->AcceptButton();
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(log().Contains("refused to open a link"));
}

TEST_F(MoreGamesTest, TheButtonOpensThePanelUnderCanvasMenuOrRemovesItselfWithoutOne) {
    eng::Object* canvas = engine().CreateObject(MoreGamesButton::kCanvas);
    eng::Object* panel = engine().CreateObject(MoreGamesButton::kPanel, canvas);
    panel->SetActive(false);
    auto* button = engine().CreateObject("MoreGamesButton")->Add<MoreGamesButton>();
    Frames(1);
    button->OnMoreGamesButton();
    EXPECT_TRUE(panel->ActiveSelf());

    engine().Destroy(canvas);
    Frames(1);
    eng::Ref<eng::Object> lonely(engine().CreateObject("LonelyButton"));
    lonely->Add<MoreGamesButton>();
    Frames(2);
    EXPECT_FALSE(lonely);
}

TEST_F(MoreGamesTest, TheWindowOpensItsOneGame) {
    auto* window = engine().CreateObject("MoreGamesWindow")->Add<MoreGamesWindow>();
    window->OnDownloadClick();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], window->downloadUrl);
}

}  // namespace
}  // namespace CrossPromotion

namespace CrossPromotion {
namespace {

// The map's panel as the scene builds it: the button opens it, a tile asks, OK opens that game's link.
TEST_F(MoreGamesTest, TheMapsPanelOpensTheChosenGamesStorePageAfterItsQuestion) {
    eng::CreateCanvas(engine(), "CanvasMap", 20);
    more_games_widgets::BuildMoreGames(engine(), "CanvasMap");
    Frames(1);
    eng::Object* button = engine().Find("MoreGamesButton");
    ASSERT_NE(button, nullptr);
    eng::Object* panel = engine().Find(MoreGamesButton::kCanvas)->Find(MoreGamesButton::kPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    button->Get<eng::Button>()->Click();
    EXPECT_TRUE(panel->ActiveSelf());
    eng::Object* ask = panel->Find("DownloadPanel");
    EXPECT_FALSE(ask->ActiveSelf());
    panel->Find("Image/ThirdGame")->Get<eng::Button>()->Click();
    EXPECT_TRUE(ask->ActiveSelf());
    // Cancel asks nothing more and opens nothing; OK opens the third game's link and closes the question.
    ask->Find("Image/CancelButton")->Get<eng::Button>()->Click();
    EXPECT_FALSE(ask->ActiveSelf());
    EXPECT_TRUE(Opened().empty());
    panel->Find("Image/ThirdGame")->Get<eng::Button>()->Click();
    ask->Find("Image/AcceptButton")->Get<eng::Button>()->Click();
    EXPECT_FALSE(ask->ActiveSelf());
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], panel->Get<MoreGames>()->androidLinks[2]);
    panel->Find("Image/Close")->Get<eng::Button>()->Click();
    EXPECT_FALSE(panel->ActiveSelf());
}

// Regression: the back key left the panel and its question open (they were not the scene's menus), so on
// the map it quit the game from under them.
TEST_F(MoreGamesTest, TheBackKeyClosesTheQuestionThenThePanelAndNeverQuitsUnderThem) {
    auto* input = engine().AddSubsystem<eng::Input>();
    engine().CreateObject("MenuManager")->Add<MenuManager>();
    eng::CreateCanvas(engine(), "CanvasMap", 20);
    more_games_widgets::BuildMoreGames(engine(), "CanvasMap");
    Frames(1);
    eng::Object* panel = engine().Find(MoreGamesButton::kCanvas)->Find(MoreGamesButton::kPanel);
    ASSERT_NE(panel, nullptr);
    eng::Object* ask = panel->Find("DownloadPanel");
    engine().Find("MoreGamesButton")->Get<eng::Button>()->Click();
    Advance(0.4);
    panel->Find("Image/SecondGame")->Get<eng::Button>()->Click();
    Advance(0.4);
    ASSERT_EQ(MenuManager::Instance->ShowingMenus(),
              (std::vector<std::string>{"MoreGamesPanel", "DownloadPanel"}));

    input->PushKeyDown(eng::Key::Escape);
    Advance(0.6);
    EXPECT_FALSE(ask->ActiveSelf()) << "the question on top closes first";
    EXPECT_TRUE(panel->ActiveSelf());
    input->PushKeyDown(eng::Key::Escape);
    Advance(0.6);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(MenuManager::Instance->ShowingMenus().empty());
    EXPECT_TRUE(Opened().empty()) << "going back opens no store page";
    EXPECT_FALSE(engine().QuitRequested());
}

}  // namespace
}  // namespace CrossPromotion
