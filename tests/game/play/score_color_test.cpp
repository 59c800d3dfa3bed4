// Colours of the floating score text by the bubble's kind, tested in their order, and of the pop effect
// by the bubble's colour.

#include "board/pop_effect_pool_color.h"
#include "score_fixture.h"

namespace {

// Pins down two colour rules: the text colour of Ball::ScoreColor, which depends on a kind's type,
// colour and power-up, and the effect colour of BubbleExplosionColor::GetColor, which depends on
// the bubble colour alone. The first two tests call these functions directly on tables of cases
// and need no scene. The fixture test then bursts placed bubbles on a board built with effects and
// reads the colour back from the floating text, so the table values are also checked along the
// path the game uses.
struct Rgb {
    int r, g, b;
};

TEST(ScoreColor, TextColourFollowsTheKindInOrder) {
    // Builds a kind from the three inputs these cases vary. The power-up is set after construction
    // because the constructor call takes only a name, a colour and a type.
    auto kind = [](ItemColor c, ItemTypes t, Powerups p = Powerups::NONE) {
        ItemKind k("", c, t);
        k.powerUp = p;
        return k;
    };
    struct Case {
        const char* what;
        ItemKind kind;
        Rgb want;
    };
    // Where two rules could match, the expected colour shows which is tested first. A plain VIOLET
    // kind gives 193, 58, 196, but VIOLET with TRIPLE gives 254, 205, 36, so the TRIPLE test has
    // to come before the violet one. Reordering the tests in ScoreColor breaks such mixed cases
    // while the single-colour ones still pass.
    const Case cases[] = {
        {"red", kind(ItemColor::RED, ItemTypes::Simple), {255, 61, 130}},
        {"yellow", kind(ItemColor::YELLOW, ItemTypes::Simple), {254, 205, 36}},
        {"green", kind(ItemColor::GREEN, ItemTypes::Simple), {25, 201, 27}},
        {"blue", kind(ItemColor::BLUE, ItemTypes::Simple), {41, 178, 255}},
        {"violet", kind(ItemColor::VIOLET, ItemTypes::Simple), {193, 58, 196}},
        {"orange", kind(ItemColor::ORANGE, ItemTypes::Simple), {255, 90, 4}},
        {"unbreakable", kind(ItemColor::Unbreakable, ItemTypes::Simple), {255, 0, 0}},
        {"random", kind(ItemColor::random, ItemTypes::Simple), {255, 0, 0}},
        // Every Extra kind takes the first row, whatever its power-up.
        {"FIRE carrier", kind(ItemColor::random, ItemTypes::Extra, Powerups::FIRE), {255, 61, 130}},
        {"WATER carrier", kind(ItemColor::random, ItemTypes::Extra, Powerups::WATER), {255, 61, 130}},
        // The power-up rows on kinds that are not Extra.
        {"TRIPLE", kind(ItemColor::random, ItemTypes::Simple, Powerups::TRIPLE), {254, 205, 36}},
        {"GROW", kind(ItemColor::random, ItemTypes::Simple, Powerups::GROW), {25, 201, 27}},
        {"WATER", kind(ItemColor::random, ItemTypes::Simple, Powerups::WATER), {41, 178, 255}},
        {"FIRE", kind(ItemColor::random, ItemTypes::Simple, Powerups::FIRE), {255, 90, 4}},
        {"a shell of no colour", kind(ItemColor::random, ItemTypes::Breakable), {41, 178, 255}},
        {"a red shell", kind(ItemColor::RED, ItemTypes::Breakable), {255, 61, 130}},
        {"yellow before TRIPLE's blue",
         kind(ItemColor::VIOLET, ItemTypes::Simple, Powerups::TRIPLE),
         {254, 205, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Color got = Ball::ScoreColor(&c.kind);
        // Channels are compared as bytes, so a fraction such as 61/255 needs no exact float match.
        // Alpha is a plain 1 and is compared exactly.
        EXPECT_EQ(eng::Color::Byte(got.r), c.want.r);
        EXPECT_EQ(eng::Color::Byte(got.g), c.want.g);
        EXPECT_EQ(eng::Color::Byte(got.b), c.want.b);
        EXPECT_EQ(got.a, 1.0f);
    }
    const eng::Color none = Ball::ScoreColor(nullptr);
    EXPECT_EQ(none, (eng::Color{1, 0, 0, 1})) << "a bubble without a kind";
}

TEST(ScoreColor, PopColourFollowsTheBubbleColour) {
    struct Case {
        ItemColor color;
        eng::Color want;
    };
    const Case cases[] = {
        {ItemColor::BLUE, {0, 0, 1, 1}},
        {ItemColor::GREEN, {0, 1, 0, 1}},
        {ItemColor::RED, {1, 0, 0, 1}},
        {ItemColor::VIOLET, {1, 0, 1, 1}},
        {ItemColor::YELLOW, {1, 0.9215686f, 0.0156863f, 1}},
        {ItemColor::ORANGE, {1, 0.5176471f, 0, 1}},
        {ItemColor::Unbreakable, {0.5f, 0.5f, 0.5f, 1}},
        {ItemColor::random, {1, 1, 1, 1}},
        {static_cast<ItemColor>(42), {1, 1, 1, 1}},
    };
    // The last case casts 42, which is none of the listed colours, to show that an unknown value
    // falls back to white. The trace prints the number because such a value has no name.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.color));
        const eng::Color got = BubbleExplosionColor::GetColor(c.color);
        // The expected fractions are rounded to about seven digits, for example 0.9215686 for
        // 235/255, so they need a small tolerance.
        EXPECT_NEAR(got.r, c.want.r, 1e-6);
        EXPECT_NEAR(got.g, c.want.g, 1e-6);
        EXPECT_NEAR(got.b, c.want.b, 1e-6);
        EXPECT_EQ(got.a, 1.0f);
    }
}

class ScoreColorTest : public ScoreTest {
protected:
    // The base set-up must come first, since BuildWithEffects registers and loads a scene on the
    // engine it prepares.
    void SetUp() override {
        ScoreTest::SetUp();
        BuildWithEffects();
    }
};

TEST_F(ScoreColorTest, BurstingBubblesShowTheirOwnColours) {
    struct Case {
        int code;
        Rgb text;
    };
    const Case cases[] = {{code::kOrange, {255, 90, 4}},     {code::kBlue, {41, 178, 255}},
                          {code::kGreen, {25, 201, 27}},     {code::kYellow, {254, 205, 36}},
                          {code::kViolet, {193, 58, 196}},   {code::kFire, {255, 61, 130}},
                          {code::kShellBlue, {41, 178, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Ball* ball = Place(5, 5, c.code);
        // The burst makes the text at once: it is looked up below without running a frame.
        ball->destroy(true);
        const std::vector<eng::TextRenderer*> texts = Texts();
        ASSERT_EQ(texts.size(), 1u);
        ExpectRgb(texts[0]->style.color, c.text.r, c.text.g, c.text.b);
        // Each case uses the same cell and expects exactly one text, so the previous text must be
        // gone before the next bubble bursts.
        Advance(1.1);
    }
}

}  // namespace
