// Enumeration values are fixed numbers and their names round-trip.

#include "core/enum_names.h"

#include <gtest/gtest.h>

namespace {

// Fixes the number behind each listed enumeration value and checks that ToString and the matching
// parser undo each other. ExpectRoundTrip finds ToString through the type E, but the parser has to
// be passed in, because a name alone does not say which enumeration is meant. The later tests
// cover what the round trip cannot show: which near misses a parser must refuse, and what ToString
// gives for a number outside the list.
template <typename E, typename Parse>
void ExpectRoundTrip(std::initializer_list<std::pair<E, int>> values, Parse parse) {
    for (const auto& [value, number] : values) {
        EXPECT_EQ(static_cast<int>(value), number);
        std::string_view name = ToString(value);
        ASSERT_FALSE(name.empty()) << number;
        // The parser's result must hold a value before the next line reads it, as reading an empty
        // optional is undefined. A failed ASSERT returns from this helper, so the remaining pairs
        // of that enumeration are skipped, while the calls for the other enumerations still run.
        ASSERT_TRUE(parse(name).has_value()) << name;
        EXPECT_EQ(*parse(name), value) << name;
    }
}

TEST(EnumNames, ValuesAreFixedAndNamesRoundTrip) {
    // The enumeration is written out because the compiler cannot deduce E from nested braces; the
    // parser's type is deduced. Colours start at 1, which leaves 0 without a name.
    ExpectRoundTrip<ItemColor>({{ItemColor::BLUE, 1},
                                {ItemColor::GREEN, 2},
                                {ItemColor::RED, 3},
                                {ItemColor::VIOLET, 4},
                                {ItemColor::YELLOW, 5},
                                {ItemColor::ORANGE, 6},
                                {ItemColor::random, 7},
                                {ItemColor::Unbreakable, 8}},
                               ParseItemColor);
    ExpectRoundTrip<ItemTypes>({{ItemTypes::Simple, 0},
                                {ItemTypes::Rotation, 1},
                                {ItemTypes::Cub, 2},
                                {ItemTypes::Extra, 3},
                                {ItemTypes::Breakable, 4}},
                               ParseItemTypes);
    // LevelData::powerups is indexed by one less than these numbers: WATER is 3, and the packaged
    // levels test reads the water lamp from powerups[2]. Changing the order here would break that
    // match.
    ExpectRoundTrip<Powerups>({{Powerups::NONE, 0},
                               {Powerups::FIRE, 1},
                               {Powerups::GROW, 2},
                               {Powerups::WATER, 3},
                               {Powerups::TRIPLE, 4}},
                              ParsePowerups);
    ExpectRoundTrip<BoostType>(
        {{BoostType::ExtraSwitchBallsBoost, 0}, {BoostType::ColorBallBoost, 1}, {BoostType::AimBoost, 2}},
        ParseBoostType);
    // The states run from 0 to 17 without a gap, and the last test uses 18 as a number with no
    // name. A state added at the end needs a pair here and a new number there.
    ExpectRoundTrip<GameState>({{GameState::Loading, 0},
                                {GameState::Map, 1},
                                {GameState::PlayMenu, 2},
                                {GameState::Playing, 3},
                                {GameState::Highscore, 4},
                                {GameState::OutOfMoves, 5},
                                {GameState::GameOver, 6},
                                {GameState::PreFailed, 7},
                                {GameState::Pause, 8},
                                {GameState::WinProccess, 9},
                                {GameState::WinBanner, 10},
                                {GameState::WinMenu, 11},
                                {GameState::WaitForPopup, 12},
                                {GameState::WaitAfterClose, 13},
                                {GameState::BlockedGame, 14},
                                {GameState::Tutorial, 15},
                                {GameState::PrePlayBanner, 16},
                                {GameState::WaitForTarget2, 17}},
                               ParseGameState);
    ExpectRoundTrip<TargetType>({{TargetType::Top, 0}, {TargetType::Round, 1}, {TargetType::RescuePets, 2}},
                                ParseTargetType);
    ExpectRoundTrip<ApplyingPrefabTypes>({{ApplyingPrefabTypes::Replace, 0},
                                          {ApplyingPrefabTypes::Apply, 1},
                                          {ApplyingPrefabTypes::Behind, 2}},
                                         ParseApplyingPrefabTypes);
    ExpectRoundTrip<LIMIT>({{LIMIT::MOVES, 0}}, ParseLIMIT);
    ExpectRoundTrip<StarsType>({{StarsType::Separated, 0}, {StarsType::Solid, 1}}, ParseStarsType);
}

TEST(EnumNames, NamesAreExactAndCaseSensitive) {
    EXPECT_EQ(ToString(ItemColor::random), "random");
    // The double c is part of the name, so the usual spelling must fail to parse, as checked
    // below.
    EXPECT_EQ(ToString(GameState::WinProccess), "WinProccess");
    EXPECT_FALSE(ParseItemColor("Random").has_value());
    EXPECT_FALSE(ParseItemColor("red").has_value());
    // The parser does not trim: a leading space is enough to make a valid name unknown.
    EXPECT_FALSE(ParseItemColor(" RED").has_value());
    EXPECT_FALSE(ParseGameState("WinProcess").has_value());
    EXPECT_FALSE(ParseItemTypes("").has_value());
}

TEST(EnumNames, NumbersWithoutANameHaveAnEmptyName) {
    // Each number lies just outside or beyond its list: 0 comes before the first colour, 7 is past
    // the last target type, which is 2, and 18 follows the last state.
    EXPECT_EQ(ToString(static_cast<ItemColor>(0)), "");
    EXPECT_EQ(ToString(static_cast<TargetType>(7)), "");
    EXPECT_EQ(ToString(static_cast<GameState>(18)), "");
}

}  // namespace
