// The plain level button and the number text taken from an object's name.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/text_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "play/game_event.h"
#include "progress/init_script.h"
#include "progress/map/level_button.h"
#include "support/engine_fixture.h"

namespace {

// Checks that a level button turns stored progress into its number, lock and stars, and that
// pressing it selects the level. The fixture builds the button by hand from child widgets that the
// tests look up by name, then adds the Level component. Tests of the button run a frame before
// they inspect or press it. The last case is separate and covers MapLevelNumber, which works from
// object names.
class LevelButtonTest : public eng::test::EngineTest {
protected:
    void SetUp() override { InitScript::ResetState(); }

    // A button for `number` with its number text, lock and three star pictures.
    eng::Object* MakeButton(int number) {
        eng::Canvas* canvas = eng::CreateCanvas(engine(), "Canvas");
        eng::Object* b = eng::CreateWidget(&canvas->object(), "Level" + std::to_string(number),
                                           eng::RectLayout::Fixed({100, 100}));
        b->Add<eng::Button>();
        eng::CreateWidget(b, "Number", eng::RectLayout::Stretch())->Add<eng::Text>("", 30);
        eng::CreateWidget(b, "Lock", eng::RectLayout::Stretch());
        for (int k = 1; k <= 3; ++k)
            eng::CreateWidget(b, "Star" + std::to_string(k), eng::RectLayout::Stretch());
        // The number is set before any frame runs, so the first frame already shows the right
        // level.
        b->Add<Level>()->number = number;
        return b;
    }
};

TEST_F(LevelButtonTest, ShowsItsNumberItsStarsAndNoLockOnceTheLevelBeforeHasAScore) {
    // Level 4 opens because level 3 has a score. The key formats differ: the score key uses the
    // plain number, the stars key pads it to three digits.
    engine().store().SetInt("Score3", 1200);
    engine().store().SetInt("Level.004.StarsCount", 2);
    eng::Object* b = MakeButton(4);
    Frames(1);
    EXPECT_EQ(b->Find("Number")->Get<eng::Text>()->text, "4");
    EXPECT_FALSE(b->Find("Lock")->ActiveSelf());
    EXPECT_TRUE(b->Find("Star1")->ActiveSelf());
    EXPECT_TRUE(b->Find("Star2")->ActiveSelf());
    EXPECT_FALSE(b->Find("Star3")->ActiveSelf());

    // Nothing is stored as "Score5", so level 6 keeps its lock, and with no star count of its own
    // it shows no star.
    eng::Object* closed = MakeButton(6);
    Frames(1);
    EXPECT_TRUE(closed->Find("Lock")->ActiveSelf());
    EXPECT_FALSE(closed->Find("Star1")->ActiveSelf());
}

TEST_F(LevelButtonTest, APressChoosesTheLevelAsTheMapDoes) {
    // The press moves the game state to PlayMenu, and GameEvent holds that state, so it is created
    // before the click.
    engine().CreateObject("GameEvent")->Add<GameEvent>();
    eng::Object* b = MakeButton(3);
    Frames(1);
    b->Get<eng::Button>()->Click();
    // The chosen level goes to both the store and the static field, and the two must agree.
    EXPECT_EQ(engine().store().GetInt("OpenLevel"), 3);
    EXPECT_EQ(InitScript::openLevel, 3);
    EXPECT_EQ(GameEvent::Status(), GameState::PlayMenu);
}

TEST_F(LevelButtonTest, MapLevelNumberShowsTheNumberInItsGrandparentsName) {
    // The number comes from two levels up: Text is under Holder, which is under "Level12", giving
    // "12".
    eng::Object* point = engine().CreateObject("Level12");
    eng::Object* holder = engine().CreateObject("Holder", point);
    eng::Object* text = engine().CreateObject("Text", holder);
    text->Add<eng::TextRenderer>("");
    auto* number = text->Add<MapLevelNumber>();
    Frames(1);
    EXPECT_EQ(number->Number(), "12");
    EXPECT_EQ(text->Get<eng::TextRenderer>()->text, "12");
    // An object without a grandparent gives an empty text, not a failure.
    EXPECT_EQ(engine().CreateObject("Loose")->Add<MapLevelNumber>()->Number(), "");
}

}  // namespace
