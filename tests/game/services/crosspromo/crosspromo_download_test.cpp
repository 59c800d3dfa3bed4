// The cross-promotion module against the local HTTPS server: the catalogue downloaded to "result.txt",
// the widget cycling through the advertised games, direct show, the confirmation window's answers, and
// the back key on it, and what failed downloads leave (a hidden widget, the fixed log texts).

#include <filesystem>
#include <fstream>
#include <sstream>

#include "crosspromo_fixture.h"
#include "engine/input/input.h"
#include "progress/menus/animation_manager.h"
#include "progress/menus/menu_manager.h"
#include "scenes/menu_widgets.h"
#include "services/crosspromo/cp_notification.h"

namespace crosspromo_test {
namespace {

using CrossPromotion::CatalogueState;

constexpr const char* kThreeGames =
    R"([{"format": "Icon", "gameName": "A"}, {"format": "Banner", "gameName": "B"},
                                        {"gameName": "NoBundle"}, {"format": "LargeBanner", "gameName": "C"}])";

TEST_F(CrossPromoTest, TheCatalogueCyclesThreeGamesInOrderSkippingTheOneWithoutABundle) {
    catalogue_ = Catalogue(kThreeGames);
    Launch();
    EXPECT_EQ(Model().State(), CatalogueState::Ready);
    ASSERT_EQ(Model().gamesToAdvertise.size(), 3u);
    EXPECT_EQ(Shown(), "A");
    // One step per refresh, back to the first after the last.
    std::vector<std::string> cycle{Shown()};
    for (int i = 0; i < 4; ++i) {
        Refresh();
        cycle.push_back(Shown());
    }
    EXPECT_EQ(cycle, (std::vector<std::string>{"A", "B", "C", "A", "B"}));
    // Each icon is downloaded once, the catalogue once.
    EXPECT_EQ(Requests("/games.json"), 1);
    EXPECT_EQ(Requests("/icons/a.svg"), 1);
    EXPECT_EQ(Requests("/icons/b.svg"), 1);
    EXPECT_EQ(Requests("/icons/c.svg"), 1);
    // The widget shows the current game's picture: B's icon is green.
    ASSERT_NE(Widget()->image->picture, nullptr);
    EXPECT_EQ(Widget()->image->picture->rgba[1], 255);
    EXPECT_EQ(Widget()->image->picture->rgba[0], 0);
    EXPECT_TRUE(Widget()->advertisngLabel->ActiveSelf());
    // Every show is an impression.
    EXPECT_EQ(CrossPromoEvents(), std::vector<std::string>(5, "widget=impression"));
    EXPECT_TRUE(log().Lines(eng::LogLevel::Warning).empty());
}

TEST_F(CrossPromoTest, TheDownloadedCatalogueIsWrittenToResultTxtInTheDataFolderOnly) {
    catalogue_ = Catalogue(kThreeGames);
    Launch();
    std::ifstream in(harness_->DataDir() + "/result.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), catalogue_);
    for (const auto& entry : std::filesystem::directory_iterator(harness_->DataDir()))
        EXPECT_EQ(entry.path().extension() == ".part", false) << entry.path();
}

TEST_F(CrossPromoTest, TheWidgetRefreshesItselfAtTheCataloguesRate) {
    catalogue_ = Catalogue(kThreeGames, R"(, "WidgetRefreshRate": 5)");
    Launch();
    EXPECT_EQ(Shown(), "A");
    // The widget read the rate when it was enabled, before the catalogue came: the default 180 s.
    harness_->Advance(170);
    EXPECT_EQ(Shown(), "A");
    harness_->Advance(11);
    EXPECT_EQ(Shown(), "B");
    // A widget enabled again (the map loaded again) takes the catalogue's 5 s.
    Widget()->object().SetActive(false);
    Widget()->object().SetActive(true);
    harness_->Advance(5.1);
    EXPECT_EQ(Shown(), "C");
}

TEST_F(CrossPromoTest, ConfirmingOpensTheStorePageWithTheReferrerAndMovesOn) {
    catalogue_ = Catalogue(kThreeGames);
    Launch();
    TapWidget();
    CrossPromotion::CPConfirmationWindow* window = Window();
    ASSERT_TRUE(window->Showing());
    EXPECT_EQ(window->title->text, "A");
    EXPECT_EQ(window->description->text, "All about A");
    EXPECT_TRUE(window->description->object().ActiveSelf());
    EXPECT_EQ(window->okButtonLabel->text, "OK");
    EXPECT_EQ(window->cancelButtonLabel->text, "Cancel");
    EXPECT_TRUE(window->icon->object().ActiveSelf());
    Press(window->okButton);
    EXPECT_FALSE(window->Showing());
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0],
              "market://"
              "details?id=com.maker.a&referrer=utm_source%3Dorg.pomelia.game%26utm_medium%3Dcrosspromotion");
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(CrossPromoEvents(),
              (std::vector<std::string>{"widget=impression", "window=callFromWidget", "window=showed",
                                        "window=confirmed", "widget=impression"}));
}

TEST_F(CrossPromoTest, CancellingOpensNothingAndAnEmptyDescriptionHidesItsLine) {
    catalogue_ = Catalogue(kThreeGames);
    Launch();
    Refresh();  // B, without a description
    TapWidget();
    CrossPromotion::CPConfirmationWindow* window = Window();
    ASSERT_TRUE(window->Showing());
    EXPECT_EQ(window->title->text, "B");
    EXPECT_FALSE(window->description->object().ActiveSelf());
    Press(window->cancelButton);
    EXPECT_FALSE(window->Showing());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Shown(), "C");
    const auto events = CrossPromoEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "window=canceled");
}

// Regression: the back key passed the confirmation window by and closed the menu beneath it (or, with none,
// did nothing) while the window stayed up.
TEST_F(CrossPromoTest, TheBackKeyCancelsTheConfirmationWindowBeforeTheMenuBeneathIt) {
    catalogue_ = Catalogue(kThreeGames);
    harness_ = std::make_unique<eng::test::EngineHarness>();
    auto* input = engine().AddSubsystem<eng::Input>();
    engine().CreateObject("MenuManager")->Add<MenuManager>();
    eng::Object* canvas = &eng::CreateCanvas(engine(), "CanvasMenus", 10)->object();
    AnimationManager* beneath = menu_widgets::Menu(canvas, "Beneath", "Beneath", {400, 400});
    Launch();
    beneath->object().SetActive(true);
    harness_->Advance(0.4);
    TapWidget();
    harness_->Advance(0.4);
    CrossPromotion::CPConfirmationWindow* window = Window();
    ASSERT_TRUE(window->Showing());
    EXPECT_EQ(MenuManager::Instance->ShowingMenus(),
              (std::vector<std::string>{"Beneath", "CrossPromoWindow"}));

    input->PushKeyDown(eng::Key::Escape);
    harness_->Frames(3);
    EXPECT_FALSE(window->Showing()) << "the window on top answers the key";
    EXPECT_TRUE(beneath->object().ActiveSelf());
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(Shown(), "B") << "a cancel moves the widget on";
    const auto events = CrossPromoEvents();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "window=canceled");

    input->PushKeyDown(eng::Key::Escape);
    harness_->Advance(0.6);
    EXPECT_FALSE(beneath->object().ActiveSelf()) << "the next press closes the menu beneath";
}

TEST_F(CrossPromoTest, DirectShowOnlyEverShowsTheFirstGameAndATapOpensItsStorePageAtOnce) {
    catalogue_ = Catalogue(kThreeGames, R"(, "ShowDirectlyFromWidgetAndroid": true)");
    Launch();
    EXPECT_EQ(Shown(), "A");
    TapWidget();
    EXPECT_FALSE(Window()->Showing());
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_NE(Opened()[0].find("id=com.maker.a&"), std::string::npos);
    for (int i = 0; i < 3; ++i) {
        Refresh();
        EXPECT_EQ(Shown(), "A");
    }
    EXPECT_EQ(CrossPromoEvents()[1], "widget=store opened");
    EXPECT_EQ(Requests("/icons/a.svg"), 1);
    EXPECT_EQ(Requests("/icons/b.svg"), 0);
}

TEST_F(CrossPromoTest, AnUnknownGameFailsTheParseWithTheFixedMessageAndTheWidgetStaysHidden) {
    catalogue_ = Catalogue(R"([{"gameName": "A"}, {"gameName": "Nobody"}])");
    Launch();
    EXPECT_TRUE(log().Contains("Datafile parse error"));
    EXPECT_TRUE(log().Contains("the catalogue advertises the unknown game \"Nobody\""));
    EXPECT_EQ(Model().State(), CatalogueState::Failed);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Model().gamesToAdvertise.empty());
    EXPECT_EQ(Requests("/icons/a.svg"), 0);
}

TEST_F(CrossPromoTest, AnIconThatFailsToDownloadIsLoggedAndTheWidgetStaysAsItWasUntilTheNextRefresh) {
    catalogue_ = Catalogue(R"([{"gameName": "A"}, {"gameName": "Broken"}, {"gameName": "B"}])");
    Launch();
    EXPECT_EQ(Shown(), "A");
    Refresh();
    EXPECT_TRUE(log().Contains("Assets download error: "));
    EXPECT_TRUE(log().Contains("the server answered 404"));
    // The failed game is current but not shown; the widget still shows A's picture.
    EXPECT_EQ(Model().currentGame->Name, "Broken");
    EXPECT_TRUE(Widget()->widget->ActiveSelf());
    EXPECT_EQ(Widget()->image->picture, Model().gamesToAdvertise[0]->IconAsSprite->texture);
    Refresh();
    EXPECT_EQ(Shown(), "B");
    // On the next round the broken icon is not asked for again.
    Refresh();
    Refresh();
    EXPECT_EQ(Model().currentGame->Name, "Broken");
    EXPECT_EQ(Requests("/icons/missing.svg"), 1);
}

TEST_F(CrossPromoTest, AFailedCatalogueDownloadIsLoggedAndNothingIsShown) {
    Launch("/500");
    EXPECT_TRUE(log().Contains("Datafile download error: the server answered 500"));
    EXPECT_EQ(Model().State(), CatalogueState::Failed);
    EXPECT_EQ(Shown(), "");
}

TEST_F(CrossPromoTest, TheDefaultAddressThatNeverResolvesKeepsTheWidgetHiddenAndLogsNothingLouderThanInfo) {
    eng::LogCapture capture;
    LaunchWith(plat::PlatformConfig{});  // the packaged defaults: .invalid addresses
    harness_->RunUntil([this] { return Model().State() == CatalogueState::Failed; }, 20);
    EXPECT_EQ(Model().State(), CatalogueState::Failed);
    EXPECT_EQ(Shown(), "");
    for (const std::string& line : capture.Lines(eng::LogLevel::Warning))
        EXPECT_EQ(line.find("romo"), std::string::npos) << line;
    EXPECT_TRUE(capture.Contains("Datafile download error: ", eng::LogLevel::Info));
}

TEST_F(CrossPromoTest, TheWidgetLoadedWithANewSceneShowsTheCurrentGameAtOnce) {
    catalogue_ = Catalogue(kThreeGames);
    Launch("/games.json", false);
    EXPECT_EQ(Model().currentGame->Name, "A");
    // The map comes later: its widget registers and shows the game already loaded.
    eng::CreateCanvas(engine(), "CanvasMap", 20);
    crosspromo_widgets::BuildCrossPromotion(engine(), "CanvasMap");
    harness_->Frames(1);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(CrossPromoTest, AnUnknownNotificationIsLoggedWithItsName) {
    catalogue_ = Catalogue(kThreeGames);
    Launch();
    App().Notify("crosspromition.advertise.something_else");
    EXPECT_TRUE(log().Contains("Unhandled event: crosspromition.advertise.something_else"));
    // The declared store notification has no handler either; the start notification is quietly taken.
    App().Notify(CrossPromotion::CPNotification::SceneStart);
    EXPECT_FALSE(log().Contains("Unhandled event: scene.start"));
}

TEST_F(CrossPromoTest, RefreshRequestsRunOnePerFrameThroughTheControllersQueue) {
    catalogue_ = Catalogue(kThreeGames);
    Launch();
    Widget()->CallRefresh();
    Widget()->CallRefresh();
    // Nothing moves inside the notification; one queued step per frame.
    EXPECT_EQ(Model().currentGame->Name, "A");
    EXPECT_EQ(App().Controller()->queue.size(), 2u);
    harness_->Frames(1);
    EXPECT_EQ(Model().currentGame->Name, "B");
    harness_->Frames(1);
    EXPECT_EQ(Model().currentGame->Name, "C");
}

}  // namespace
}  // namespace crosspromo_test
