// Colour-blind symbols: one distinct symbol per bubble colour (pets and shells share their colour's),
// drawn on the bubbles and at the aim line's end only while the stored setting is on.
#include <filesystem>
#include <ostream>
#include <set>

#include "aim_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "play/color_symbols.h"

namespace {

// Checks the colour-blind symbols in two stages: first the choice of art for a bubble's kind or
// colour, then the pictures in a running scene. The scene tests switch the setting through SetOn,
// run a frame and then look at the child object named "Symbol", which both a bubble and the aim
// line use for their picture. That child may not exist while no symbol has been needed, so a
// missing child counts as a hidden one.
struct SymbolCase {
    const char* name;
    ItemTypes type;
    ItemColor color;
    const char* art;  // nullptr: no symbol
    // googletest finds this function by argument-dependent lookup and prints the case's name in
    // its messages; without it the struct would appear as raw bytes.
    friend void PrintTo(const SymbolCase& c, std::ostream* os) { *os << c.name; }
};

class SymbolArt : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(SymbolArt, FollowsTheKindsColour) {
    const SymbolCase& c = GetParam();
    ItemKind kind("ball", c.color, c.type);
    const char* art = color_symbols::ArtFor(&kind);
    // Kinds without a symbol end here, since there is no art to compare or to look for on disk.
    if (!c.art) {
        EXPECT_EQ(art, nullptr);
        return;
    }
    ASSERT_NE(art, nullptr);
    EXPECT_STREQ(art, c.art);
    // The art is packaged with the game (the fixtures live in tests/fixtures of the source tree).
    const std::filesystem::path assets =
        std::filesystem::path(POMELIA_TEST_ASSETS).parent_path().parent_path() / "assets";
    // Two steps up from tests/fixtures is the root of the source tree, so "symbol_red" is looked
    // for as assets/art/symbol_red.svg.
    EXPECT_TRUE(std::filesystem::exists(assets / "art" / (std::string(art) + ".svg")));
}

// The colour decides, not the type: a red pet and a red bubble share their art, while random and
// Unbreakable give none under several types. The lambda at the end turns each case's name into the
// test's name, so names have to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SymbolArt,
    ::testing::Values(SymbolCase{"Blue", ItemTypes::Simple, ItemColor::BLUE, "symbol_blue"},
                      SymbolCase{"Green", ItemTypes::Simple, ItemColor::GREEN, "symbol_green"},
                      SymbolCase{"Red", ItemTypes::Simple, ItemColor::RED, "symbol_red"},
                      SymbolCase{"Violet", ItemTypes::Simple, ItemColor::VIOLET, "symbol_violet"},
                      SymbolCase{"Yellow", ItemTypes::Simple, ItemColor::YELLOW, "symbol_yellow"},
                      SymbolCase{"Orange", ItemTypes::Simple, ItemColor::ORANGE, "symbol_orange"},
                      SymbolCase{"RedPet", ItemTypes::Cub, ItemColor::RED, "symbol_red"},
                      SymbolCase{"BlueShell", ItemTypes::Breakable, ItemColor::BLUE, "symbol_blue"},
                      SymbolCase{"RandomColour", ItemTypes::Simple, ItemColor::random, nullptr},
                      SymbolCase{"Stone", ItemTypes::Simple, ItemColor::Unbreakable, nullptr},
                      SymbolCase{"PowerUp", ItemTypes::Extra, ItemColor::random, nullptr},
                      SymbolCase{"CentreBubble", ItemTypes::Rotation, ItemColor::Unbreakable, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SymbolArtAll, EveryColourHasADistinctSymbol) {
    // A set drops repeats, so two colours sharing a symbol would leave fewer than six entries.
    std::set<std::string> arts;
    for (ItemColor c : {ItemColor::BLUE, ItemColor::GREEN, ItemColor::RED, ItemColor::VIOLET,
                        ItemColor::YELLOW, ItemColor::ORANGE})
        arts.insert(color_symbols::ArtFor(c));
    EXPECT_EQ(arts.size(), 6u);
    // A null kind is valid input and gives no symbol, like a kind without a colour.
    EXPECT_EQ(color_symbols::ArtFor(static_cast<const ItemKind*>(nullptr)), nullptr);
}

class ColorSymbolTest : public AimTest {
protected:
    // The bubble's symbol picture, or nullptr while none was made.
    static eng::SpriteRenderer* SymbolOf(Ball& ball) {
        eng::Object* child = ball.object().Find("Symbol");
        return child ? child->Get<eng::SpriteRenderer>() : nullptr;
    }
    // False both when no picture was made and when one exists but is hidden, so tests need not
    // know which of the two applies.
    static bool Showing(Ball& ball) {
        eng::SpriteRenderer* s = SymbolOf(ball);
        return s && s->visible;
    }
};

TEST_F(ColorSymbolTest, BubblesShowTheirColoursSymbolOnlyWhileTheSettingIsOn) {
    BuildAim(aim_level::kFourRows);
    Ball* ball = Place(6, 3, code::kBlue);
    Frames(1);
    EXPECT_FALSE(Showing(*ball)) << "off by default";

    color_symbols::SetOn(engine(), true);
    // The fallback of -1 is neither on nor off, so a key that was never written cannot pass for a
    // stored value.
    EXPECT_EQ(engine().store().GetInt(color_symbols::kKey, -1), 1);
    EXPECT_FALSE(engine().store().HasUnsavedChanges()) << "saved at once";
    Frames(1);
    ASSERT_TRUE(Showing(*ball));
    EXPECT_EQ(SymbolOf(*ball)->art, "symbol_blue");
    EXPECT_GT(SymbolOf(*ball)->sortingOrder, ball->Picture()->sortingOrder) << "drawn over the bubble";

    // A bubble that changes its kind shows the new colour's symbol; a hidden bubble hides its symbol.
    const eng::Vec2 plainSize = SymbolOf(*ball)->size;
    // The bubble goes from blue to a red pet and on to plain red. The art is the same for the last
    // two, so the size has to follow the type, and it must return to exactly the plain size rather
    // than stay reduced.
    ball->SetKind(LevelEditorBase::THIS->GetItem(code::kCubRed));
    Frames(1);
    EXPECT_EQ(SymbolOf(*ball)->art, "symbol_red");
    EXPECT_LT(SymbolOf(*ball)->size.x, plainSize.x) << "a pet's symbol is small, clear of its face";
    ball->SetKind(LevelEditorBase::THIS->GetItem(code::kRed));
    Frames(1);
    EXPECT_EQ(SymbolOf(*ball)->size.x, plainSize.x);
    EXPECT_EQ(SymbolOf(*ball)->object().LocalPosition(), (eng::Vec2{0, 0})) << "centred on a plain bubble";
    // The setting is still on here, so the symbol has to follow the bubble's own picture as well.
    ball->ShowPicture(false);
    Frames(1);
    EXPECT_FALSE(Showing(*ball));
    ball->ShowPicture(true);
    Frames(1);
    EXPECT_TRUE(Showing(*ball));

    // A stone has no colour to tell.
    Ball* stone = Place(6, 6, code::kUnbreakable);
    Frames(1);
    EXPECT_FALSE(Showing(*stone));

    // Turning the setting off has to reach bubbles that already have a symbol, not only new ones.
    color_symbols::SetOn(engine(), false);
    Frames(1);
    EXPECT_FALSE(Showing(*ball));
}

TEST_F(ColorSymbolTest, TheAimLineShowsTheLaunchBubblesSymbolAtItsEnd) {
    BuildAim(aim_level::kFourRows);
    PlaceInLaunchSlot(ItemColor::RED);
    color_symbols::SetOn(engine(), true);
    eng::Object* aimObject = &aim().object();
    PressAt({0, 0});
    Frames(1);
    eng::Object* symbolObject = aimObject->Find("Symbol");
    ASSERT_NE(symbolObject, nullptr);
    eng::SpriteRenderer* symbol = symbolObject->Get<eng::SpriteRenderer>();
    ASSERT_TRUE(Shown(0));
    EXPECT_TRUE(symbol->visible);
    EXPECT_EQ(symbol->art, "symbol_red");
    // Guards the calls to back() below, which are undefined on an empty vector.
    ASSERT_FALSE(Line(0).points.empty());
    EXPECT_NEAR(symbolObject->Position().x, Line(0).points.back().x, 1e-4f) << "at the line's end";
    EXPECT_NEAR(symbolObject->Position().y, Line(0).points.back().y, 1e-4f);

    ReleaseAt({0, 0});
    Frames(2);
    // Reads the renderer found before the release, so the aim line has to keep that object and
    // only hide it.
    EXPECT_FALSE(symbol->visible) << "no line, no symbol";
}

TEST_F(ColorSymbolTest, TheAimLineHasNoSymbolWhileTheSettingIsOff) {
    BuildAim(aim_level::kFourRows);
    PlaceInLaunchSlot(ItemColor::RED);
    PressAt({0, 0});
    Frames(1);
    ASSERT_TRUE(Shown(0));
    eng::Object* symbolObject = aim().object().Find("Symbol");
    // Either outcome is accepted: no symbol object was made, or one exists and is hidden.
    EXPECT_TRUE(!symbolObject || !symbolObject->Get<eng::SpriteRenderer>()->visible);
}

}  // namespace
