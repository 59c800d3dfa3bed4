// The screens' own rules: the win screen's count-up, the tutorial tips, the sound switches, the
// background fitting, and how the menus are drawn.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>

#include "engine/audio/audio_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/menus_fixture.h"
#include "progress/menus/menu_screens.h"
#include "progress/menus/screen_decorations.h"
#include "progress/menus/sound_switches.h"
#include "progress/menus/tutorial.h"

namespace {

// Shows single screens of a loaded level and reads back their texts, pictures, marks and child
// objects, together with the stored settings and the audio mixer. A screen fills itself when it
// becomes active, so the tests set the session or the store first and then activate it, or hide
// and show it again to make it read afresh. Advance then lets count-ups, animations and closing
// delays run. The tip lookup, the background scale and the version text are plain functions and
// are checked without loading a level.
TEST_F(MenusTest, TheWinScreenCountsTheScoreUpBy500AndPopsTheEarnedStars) {
    LoadAndPlay(fixture_level::kPets);
    mainscript::Score(1250);
    session().stars = 2;
    Menus()->ShowWin();
    eng::Object* menu = Menu("MenuComplete");
    MenuComplete* complete = menu->Get<MenuComplete>();
    // Starts with the text set on activation and then grows by one entry per change, so the list
    // holds the displayed steps without repeats.
    std::vector<std::string> shown{complete->score->text};
    // One frame at a time, so that no short-lived value is skipped. A score of 1250 passes 500 and
    // 1000, and the last step adds the remaining 250 instead of overshooting to 1500.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (complete->score->text != shown.back()) shown.push_back(complete->score->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "500", "1000", "1250"}));
    EXPECT_TRUE(complete->stars[0]->ActiveSelf());
    EXPECT_TRUE(complete->stars[1]->ActiveSelf());
    EXPECT_FALSE(complete->stars[2]->ActiveSelf()) << "only the earned stars";
    EXPECT_TRUE(complete->fireworks->ActiveSelf());
    // One "hit" sounds per earned star, so 2 stars give 2.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "hit"), 2);
}

TEST_F(MenusTest, ClosingTheWinScreenHidesTheFireworksAndLeavesTheLevel) {
    LoadAndPlay(fixture_level::kPets);
    Menus()->ShowWin();
    Advance(0.5);
    MenuComplete* complete = Menu("MenuComplete")->Get<MenuComplete>();
    ASSERT_TRUE(complete->fireworks->ActiveSelf());
    const GameEvent* before = GameEvent::Instance.Get();
    ASSERT_TRUE(Press("MenuComplete", "CloseMenu"));
    // The press may already have replaced the level, and then the screen's old pointers are dead.
    // The fireworks are therefore looked up again, and only while the same level is still loaded.
    if (MenuManager* m = Menus(); m && GameEvent::Instance.Get() == before) {
        EXPECT_FALSE(m->MenuByName("MenuComplete")->Find("Image/Fireworks")->ActiveSelf());
    }
    EXPECT_TRUE(Reloaded(before));
}

struct TipCase {
    int level;
    int tip;  // -1: none
};

std::ostream& operator<<(std::ostream& out, const TipCase& c) {
    return out << "level " << c.level;
}

class TipTest : public ::testing::TestWithParam<TipCase> {};

// The lookup returns an index into the tip table, or an empty optional for a level without a tip.
// The index is read only after the assertion, because dereferencing an empty optional is
// undefined.
TEST_P(TipTest, EachNewLevelHasItsOwnTip) {
    const std::optional<size_t> tip = Tutorial::TipFor(GetParam().level);
    if (GetParam().tip < 0) {
        EXPECT_FALSE(tip.has_value());
    } else {
        ASSERT_TRUE(tip.has_value());
        EXPECT_EQ(*tip, static_cast<size_t>(GetParam().tip));
    }
}

// Levels 1 to 8 are sampled at 1, 2 and 8, where the index is the level minus one. Later tips
// belong to scattered levels, so 11 gives 8 and 15 gives 9, while 9 and 10 between them give none.
// Zero, a negative level and 42, just past the last tip, must give none rather than index outside
// the table.
INSTANTIATE_TEST_SUITE_P(Tips, TipTest,
                         ::testing::Values(TipCase{1, 0}, TipCase{2, 1}, TipCase{8, 7}, TipCase{9, -1},
                                           TipCase{10, -1}, TipCase{11, 8}, TipCase{15, 9}, TipCase{17, 10},
                                           TipCase{26, 11}, TipCase{41, 12}, TipCase{0, -1}, TipCase{-3, -1},
                                           TipCase{42, -1}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a test name, so -3 becomes
                             // "Level3Negative".
                             return "Level" + std::to_string(std::abs(info.param.level)) +
                                    (info.param.level < 0 ? "Negative" : "");
                         });

TEST(TutorialTips, EveryTipHasItsOwnTextAndAPackagedPicture) {
    const auto& tips = Tutorial::kDefaultTips;
    for (size_t i = 0; i < tips.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(std::string(tips[i].text).size(), 30u);
        // The art folder is found from the test assets path: two folders up, then assets/art, with
        // the picture name plus ".svg".
        const std::filesystem::path art =
            std::filesystem::path(POMELIA_TEST_ASSETS).parent_path().parent_path() / "assets" / "art" /
            (std::string(tips[i].picture) + ".svg");
        EXPECT_TRUE(std::filesystem::exists(art)) << art;
        // Comparing with the earlier tips covers each pair once. The macro compares the
        // characters, where plain != would compare the pointers.
        for (size_t j = 0; j < i; ++j) EXPECT_STRNE(tips[i].text, tips[j].text);
    }
}

TEST_F(MenusTest, TheFirstLevelOpensItsTipAfterTheFlourishAndATiplessLevelPlaysOn) {
    LoadAndPlay(fixture_level::kPets);
    // Set before the screen is activated, because activation is when it picks the tip for the
    // current level.
    session().currentLevel = 1;
    eng::Object* tip = Menu("MenuTutorial");
    tip->SetActive(true);
    EXPECT_EQ(tip->Find("Image/Text")->Get<eng::Text>()->text, Tutorial::kDefaultTips[0].text);
    EXPECT_EQ(tip->Find("Image/Picture")->Get<eng::Image>()->art, Tutorial::kDefaultTips[0].picture);
    Advance(0.4);
    ASSERT_TRUE(Press("MenuTutorial", "PlayTutorial"));
    // The button starts play at once; the screen itself takes up to half a second more to go away.
    EXPECT_EQ(Status(), GameState::Playing);
    Advance(0.5);
    EXPECT_FALSE(tip->ActiveSelf());

    session().currentLevel = 9;
    // The status is already Playing from the first half, so it is moved away first; otherwise the
    // last check would pass even if the tipless screen did nothing.
    holder().GameStatus(GameState::BlockedGame);
    tip->SetActive(true);
    // Checked without running a frame: the screen switches itself off while it is being activated.
    EXPECT_FALSE(tip->ActiveSelf()) << "level 9 has no tip";
    EXPECT_EQ(Status(), GameState::Playing);
}

TEST_F(MenusTest, ThePreTutorialEndsInTheTutorialState) {
    LoadAndPlay(fixture_level::kPets);
    session().currentLevel = 5;
    eng::Object* pre = CanvasChild("PreTutorial");
    ASSERT_NE(pre, nullptr);
    holder().ShowPreTutorial();
    EXPECT_TRUE(pre->ActiveSelf());
    // Forgets the statuses reported while the level started, so the list holds just those that the
    // flourish causes.
    told.clear();
    Advance(1.5);
    EXPECT_FALSE(pre->ActiveSelf());
    EXPECT_EQ(told, std::vector<GameState>{GameState::Playing}) << "Tutorial is entered as Playing";
    EXPECT_TRUE(MenuShown("MenuTutorial")) << "level 5's tip";
    EXPECT_EQ(Menu("MenuTutorial")->Find("Image/Picture")->Get<eng::Image>()->art, "ball_unbreakable");
}

TEST_F(MenusTest, TheSoundSwitchesStoreTheirValuesAndSetTheMixer) {
    // Added by the test so that there is a mixer and there are volumes to read back.
    auto* audio = engine().AddSubsystem<eng::AudioSystem>();
    LoadAndPlay(fixture_level::kPets);
    Menus()->MenuSettings->SetActive(true);
    Advance(0.4);
    eng::Object* soundOff = Menu("MenuSettings")->Find("Image/SoundOnRow/SoundOn/Off");
    eng::Object* musicOff = Menu("MenuSettings")->Find("Image/MusicOnRow/MusicOn/Off");
    ASSERT_TRUE(soundOff && musicOff);
    EXPECT_FALSE(soundOff->ActiveSelf());

    ASSERT_TRUE(Press("MenuSettings", "SoundOff"));
    EXPECT_TRUE(soundOff->ActiveSelf());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine().store().GetInt("Sound", -1), 0);
    // Switching sound off sets the mixer parameter to -80 and on again to 1, while the effects
    // volume read beside it goes to 0.
    EXPECT_EQ(audio->GetMixerParameter("soundVolume"), -80.0f);
    EXPECT_EQ(audio->EffectsVolume(), 0.0f);
    ASSERT_TRUE(Press("MenuSettings", "MusicOff"));
    EXPECT_TRUE(musicOff->ActiveSelf());
    // Music is stored as a float and sound as an int, so each has to be read with the matching
    // getter.
    EXPECT_EQ(engine().store().GetFloat("Music", -1), 0.0f);
    EXPECT_EQ(audio->MusicVolume(), 0.0f);

    // Shown again, the marks follow the store; then both switch back on.
    Menus()->MenuSettings->SetActive(false);
    // The mark is put wrong by hand while the menu is hidden; only reading the store on activation
    // can put it right.
    soundOff->SetActive(false);
    Menus()->MenuSettings->SetActive(true);
    EXPECT_TRUE(soundOff->ActiveSelf()) << "the mark follows the stored \"Sound\"";
    Advance(0.4);
    // The same button switches both ways, so "SoundOff" pressed a second time turns the sound back
    // on.
    ASSERT_TRUE(Press("MenuSettings", "SoundOff"));
    ASSERT_TRUE(Press("MenuSettings", "MusicOff"));
    EXPECT_EQ(engine().store().GetInt("Sound", -1), 1);
    EXPECT_EQ(engine().store().GetFloat("Music", -1), 1.0f);
    EXPECT_EQ(audio->GetMixerParameter("soundVolume"), 1.0f);
    EXPECT_FALSE(soundOff->ActiveSelf());
    EXPECT_FALSE(musicOff->ActiveSelf());
    EXPECT_FALSE(engine().store().HasUnsavedChanges()) << "saved at once";
}

TEST_F(MenusTest, TheSymbolsSwitchStoresItsOwnKey) {
    LoadAndPlay(fixture_level::kPets);
    Menus()->MenuSettings->SetActive(true);
    Advance(0.4);
    eng::Object* symbolsOff = Menu("MenuSettings")->Find("Image/SymbolsOnRow/SymbolsOn/Off");
    ASSERT_TRUE(symbolsOff);
    EXPECT_TRUE(symbolsOff->ActiveSelf()) << "symbols are off until switched on";
    // Read with a default of -1, so the later comparison also catches the symbols switch creating
    // a sound or music key that was absent.
    const int sound = engine().store().GetInt("Sound", -1);
    const float music = engine().store().GetFloat("Music", -1);

    ASSERT_TRUE(Press("MenuSettings", "ColorSymbols"));
    EXPECT_FALSE(symbolsOff->ActiveSelf());
    EXPECT_EQ(engine().store().GetInt("ColorBlindSymbols", -1), 1);
    EXPECT_EQ(engine().store().GetInt("Sound", -1), sound) << "the sound settings are left alone";
    EXPECT_EQ(engine().store().GetFloat("Music", -1), music);
    EXPECT_FALSE(engine().store().HasUnsavedChanges()) << "saved at once";

    // Shown again, the mark follows the store; then the switch turns the symbols off.
    Menus()->MenuSettings->SetActive(false);
    // Set against the stored 1 by hand, so the mark can only be right if showing the menu reads
    // the store.
    symbolsOff->SetActive(true);
    Menus()->MenuSettings->SetActive(true);
    EXPECT_FALSE(symbolsOff->ActiveSelf()) << "the mark follows the stored setting";
    Advance(0.4);
    ASSERT_TRUE(Press("MenuSettings", "ColorSymbols"));
    EXPECT_TRUE(symbolsOff->ActiveSelf());
    EXPECT_EQ(engine().store().GetInt("ColorBlindSymbols", -1), 0);
}

struct FitCase {
    const char* name;
    float width, height;
    double ratio;
    float scale;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << c.width << "x" << c.height << " ratio " << c.ratio;
}

class FitTest : public ::testing::TestWithParam<FitCase> {};

// The scale is height over width, divided by the ratio, rounded to one decimal, plus 0.1. For 1080
// by 1920 at 1.33 that is 1.778 / 1.33 = 1.337, rounded to 1.3, giving 1.4.
TEST_P(FitTest, TheBackgroundScaleIsTheRoundedAspectPlusATenth) {
    EXPECT_NEAR(screen_fit::BackgroundScale(GetParam().width, GetParam().height, GetParam().ratio),
                GetParam().scale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Fit, FitTest,
                         ::testing::Values(FitCase{"FullHd", 1080, 1920, 1.33, 1.4f},
                                           FitCase{"Canvas", 720, 1280, 1.33, 1.4f},
                                           FitCase{"Tall", 1080, 2340, 1.33, 1.7f},
                                           FitCase{"Tablet", 1536, 2048, 1.33, 1.1f},
                                           FitCase{"HalfGoesDown", 100, 125, 1.0, 1.3f},
                                           FitCase{"HalfGoesUp", 100, 135, 1.0, 1.5f},
                                           FitCase{"LoadingRatio", 1080, 1920, 1.5, 1.3f},
                                           FitCase{"ZeroWidth", 0, 1920, 1.33, 1.0f},
                                           FitCase{"NegativeRatio", 1080, 1920, -1.33, 1.0f},
                                           FitCase{"NotANumber", 1080, NAN, 1.33, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VersionLabelText, NamesTheGamesVersion) {
    // A match at position 0 means that the text starts with the prefix; the size check then makes
    // sure that something follows it.
    EXPECT_EQ(VersionLabel::VersionText().rfind("version: ", 0), 0u);
    EXPECT_GT(VersionLabel::VersionText().size(), std::string("version: ").size());
}

TEST_F(MenusTest, MenuTextIsAtLeast24PxAndTheMenusDrawAboveTheChipsAndButtons) {
    LoadAndPlay(fixture_level::kPets);
    eng::Object* canvas = engine().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    std::vector<eng::Text*> texts;
    canvas->GetAllInChildren(texts, true);
    // Guards the loop below, which would pass without checking anything if the search found no
    // texts.
    ASSERT_GT(texts.size(), 30u);
    for (const eng::Text* t : texts) EXPECT_GE(t->style.size, 24.0f) << t->object().Name() << ": " << t->text;

    // A canvas with a higher sorting order is drawn later and so covers the others.
    const int menus = canvas->Get<eng::Canvas>()->sortingOrder;
    for (const char* other : {"CanvasWallet", "CanvasPowerups", "CanvasBoosts"}) {
        eng::Object* o = engine().Find(other);
        ASSERT_NE(o, nullptr) << other;
        EXPECT_GT(menus, o->Get<eng::Canvas>()->sortingOrder) << other;
    }
}

TEST_F(MenusTest, TheMenuHolderListsTheMenusShowingInTheOrderShown) {
    LoadAndPlay(fixture_level::kPets);
    EXPECT_TRUE(Menus()->ShowingMenus().empty());
    Menus()->ShowLifeShop();
    Menus()->ShowCurrencyShop();
    // The order is known as soon as the shops are shown, before their opening animations have run.
    EXPECT_EQ(Menus()->ShowingMenus(), (std::vector<std::string>{"MenuLifeShop", "MenuCurrencyShop"}));
    Advance(0.4);
    ASSERT_TRUE(Press("MenuCurrencyShop", "CloseMenu"));
    Advance(0.6);
    EXPECT_EQ(Menus()->ShowingMenus(), std::vector<std::string>{"MenuLifeShop"});
    // Each popup is opened and closed by itself, with time for both animations, so one that fails
    // to close is named in the message.
    for (const char* later : {"RewardPopup", "AdsStatement", "PrivacyPolicyDialog"}) {
        Menu(later)->SetActive(true);
        Advance(0.4);
        ASSERT_TRUE(Press(later, "CloseMenu")) << later;
        Advance(0.6);
        EXPECT_FALSE(MenuShown(later)) << later << " closes";
    }
}

TEST_F(MenusTest, TheLoadingScreenHidesAfterOneSecond) {
    LoadAndPlay(fixture_level::kPets);
    Menus()->ShowLoading();
    ASSERT_TRUE(Menus()->Loading);
    EXPECT_TRUE(Menus()->Loading->ActiveSelf());
    // The two waits bracket the limit: still showing at 0.9 seconds, gone at 1.1.
    Advance(0.9);
    EXPECT_TRUE(Menus()->Loading->ActiveSelf());
    Advance(0.2);
    EXPECT_FALSE(Menus()->Loading->ActiveSelf());
}

}  // namespace
