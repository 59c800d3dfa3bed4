// The aim line's colour: the table by item kind, and the line taking the launch bubble's colour.
#include <ostream>
#include "aim_fixture.h"

namespace {

struct ColorCase {
    const char* name;
    ItemTypes type;
    ItemColor color;
    Powerups powerUp;
    eng::Color expected;
    // GoogleTest finds this overload by argument type and prints the case name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }
};

constexpr eng::Color kYellow{1, 0.9215686f, 0.0156863f, 1};

class BallLineColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(BallLineColor, FollowsTheItemKind) {
    const ColorCase c = GetParam();
    // The kind is built by hand, so the table does not depend on a loaded catalogue. The
    // constructor takes no power-up, which is why it is set separately.
    ItemKind kind("ball", c.color, c.type);
    kind.powerUp = c.powerUp;
    const eng::Color got = Ball::GetColor(&kind);
    // Channels are compared with a tolerance because values such as 0.5019608 are rounded
    // decimals.
    EXPECT_NEAR(got.r, c.expected.r, 1e-6f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-6f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-6f);
    EXPECT_NEAR(got.a, c.expected.a, 1e-6f);
}

// The item type decides which field counts. ExtraNone is RED yet black, since an Extra goes by its
// power-up, and RotationGreen carries FIRE yet stays black, since a power-up counts only for an
// Extra. The lambda turns the case names into test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BallLineColor,
    ::testing::Values(
        ColorCase{"SimpleBlue", ItemTypes::Simple, ItemColor::BLUE, Powerups::NONE, {0, 0, 1, 1}},
        ColorCase{"SimpleGreen", ItemTypes::Simple, ItemColor::GREEN, Powerups::NONE, {0, 1, 0, 1}},
        ColorCase{"SimpleRed", ItemTypes::Simple, ItemColor::RED, Powerups::NONE, {1, 0, 0, 1}},
        ColorCase{
            "SimpleViolet", ItemTypes::Simple, ItemColor::VIOLET, Powerups::NONE, {0.5019608f, 0, 1, 1}},
        ColorCase{"SimpleYellow", ItemTypes::Simple, ItemColor::YELLOW, Powerups::NONE, kYellow},
        ColorCase{
            "SimpleOrange", ItemTypes::Simple, ItemColor::ORANGE, Powerups::NONE, {1, 0.5490196f, 0, 1}},
        ColorCase{"SimpleRandom", ItemTypes::Simple, ItemColor::random, Powerups::NONE, {0, 0, 0, 1}},
        ColorCase{"ExtraTriple", ItemTypes::Extra, ItemColor::random, Powerups::TRIPLE, kYellow},
        ColorCase{"ExtraGrow", ItemTypes::Extra, ItemColor::random, Powerups::GROW, {0, 1, 0, 1}},
        ColorCase{"ExtraFire", ItemTypes::Extra, ItemColor::random, Powerups::FIRE, {1, 0, 0, 1}},
        ColorCase{"ExtraWater", ItemTypes::Extra, ItemColor::random, Powerups::WATER, {0, 0, 1, 1}},
        ColorCase{"ExtraNone", ItemTypes::Extra, ItemColor::RED, Powerups::NONE, {0, 0, 0, 1}},
        // A pet or a shell of a colour is not a plain bubble: black.
        ColorCase{"CubRed", ItemTypes::Cub, ItemColor::RED, Powerups::NONE, {0, 0, 0, 1}},
        ColorCase{"BreakableBlue", ItemTypes::Breakable, ItemColor::BLUE, Powerups::NONE, {0, 0, 0, 1}},
        ColorCase{"RotationGreen", ItemTypes::Rotation, ItemColor::GREEN, Powerups::FIRE, {0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Null is a valid argument and gives the same black as a kind without a line colour.
TEST(BallLineColorNoKind, IsBlack) {
    EXPECT_EQ(Ball::GetColor(nullptr), eng::Color::Black());
}

class AimColorTest : public AimTest {};

TEST_F(AimColorTest, TheLineTakesTheLaunchBubblesColourWhenItIsDrawn) {
    BuildAim(aim_level::kFourRows);
    Ball* launch = PlaceInLaunchSlot(ItemColor::RED);
    PressAt({0, 0});
    EXPECT_EQ(Line(0).color, (eng::Color{1, 0, 0, 1}));

    // A new bubble in the slot colours the line at its next redraw.
    engine().Destroy(&launch->object());
    // The old bubble is destroyed first, so the pointer launch must not be used from here on.
    PlaceInLaunchSlot(ItemColor::BLUE);
    // The small move to x = 0.3 makes the line redraw, and the new colour is checked only after
    // that frame.
    MoveTo({0.3f, 0});
    EXPECT_EQ(Line(0).color, (eng::Color{0, 0, 1, 1}));
}

}  // namespace
