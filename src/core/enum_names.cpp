/*
 * Translates enumeration values to names and back through one constant table per enumeration. The
 * public ToString and Parse functions are thin wrappers that choose a table and hand it to NameOf
 * or ValueOf, so both directions share the same rows and cannot drift apart. Lookups scan the
 * table from the start, which lets rows stand in any order and values have gaps.
 */
#include "core/enum_names.h"

#include <cstddef>
#include <utility>

namespace {

// The name is a view of a string literal, which lives for the whole program, so views returned by
// ToString can be kept without copying.
template <typename E>
using NamePair = std::pair<E, std::string_view>;

// Taking the array by reference lets the compiler deduce N, so a new row needs no separate count.
// E must agree between table and value, so pairing a value with another enumeration's table does
// not compile.
template <typename E, size_t N>
std::string_view NameOf(const NamePair<E> (&table)[N], E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    // Reached when no row holds the value, for example a number cast to the enumeration; the
    // result is then an empty view, not an error.
    return {};
}

// The reverse scan compares whole names exactly: "RED" gives ItemColor::RED, while "red" or "RED "
// gives nullopt.
template <typename E, size_t N>
std::optional<E> ValueOf(const NamePair<E> (&table)[N], std::string_view name) {
    for (const auto& [v, n] : table)
        if (n == name) return v;
    return std::nullopt;
}

// Each spelling here is both what ToString prints and what the parser accepts, so changing one
// also changes which catalogue files can be read.
constexpr NamePair<ItemColor> kItemColor[] = {
    {ItemColor::BLUE, "BLUE"},     {ItemColor::GREEN, "GREEN"},
    {ItemColor::RED, "RED"},       {ItemColor::VIOLET, "VIOLET"},
    {ItemColor::YELLOW, "YELLOW"}, {ItemColor::ORANGE, "ORANGE"},
    {ItemColor::random, "random"}, {ItemColor::Unbreakable, "Unbreakable"},
};

constexpr NamePair<ItemTypes> kItemTypes[] = {
    {ItemTypes::Simple, "Simple"}, {ItemTypes::Rotation, "Rotation"},   {ItemTypes::Cub, "Cub"},
    {ItemTypes::Extra, "Extra"},   {ItemTypes::Breakable, "Breakable"},
};

constexpr NamePair<Powerups> kPowerups[] = {
    {Powerups::NONE, "NONE"},   {Powerups::FIRE, "FIRE"},     {Powerups::GROW, "GROW"},
    {Powerups::WATER, "WATER"}, {Powerups::TRIPLE, "TRIPLE"},
};

constexpr NamePair<ApplyingPrefabTypes> kApplyingPrefabTypes[] = {
    {ApplyingPrefabTypes::Replace, "Replace"},
    {ApplyingPrefabTypes::Apply, "Apply"},
    {ApplyingPrefabTypes::Behind, "Behind"},
};

constexpr NamePair<BoostType> kBoostType[] = {
    {BoostType::ExtraSwitchBallsBoost, "ExtraSwitchBallsBoost"},
    {BoostType::ColorBallBoost, "ColorBallBoost"},
    {BoostType::AimBoost, "AimBoost"},
};

// A state added to GameState needs a row here too; without one it prints as an empty name and
// cannot be parsed.
constexpr NamePair<GameState> kGameState[] = {
    {GameState::Loading, "Loading"},
    {GameState::Map, "Map"},
    {GameState::PlayMenu, "PlayMenu"},
    {GameState::Playing, "Playing"},
    {GameState::Highscore, "Highscore"},
    {GameState::OutOfMoves, "OutOfMoves"},
    {GameState::GameOver, "GameOver"},
    {GameState::PreFailed, "PreFailed"},
    {GameState::Pause, "Pause"},
    {GameState::WinProccess, "WinProccess"},
    {GameState::WinBanner, "WinBanner"},
    {GameState::WinMenu, "WinMenu"},
    {GameState::WaitForPopup, "WaitForPopup"},
    {GameState::WaitAfterClose, "WaitAfterClose"},
    {GameState::BlockedGame, "BlockedGame"},
    {GameState::Tutorial, "Tutorial"},
    {GameState::PrePlayBanner, "PrePlayBanner"},
    {GameState::WaitForTarget2, "WaitForTarget2"},
};

constexpr NamePair<TargetType> kTargetType[] = {
    {TargetType::Top, "Top"},
    {TargetType::Round, "Round"},
    {TargetType::RescuePets, "RescuePets"},
};

constexpr NamePair<LIMIT> kLimit[] = {{LIMIT::MOVES, "MOVES"}};

constexpr NamePair<StarsType> kStarsType[] = {{StarsType::Separated, "Separated"},
                                              {StarsType::Solid, "Solid"}};

}  // namespace

std::string_view ToString(ItemColor value) {
    return NameOf(kItemColor, value);
}
std::string_view ToString(ItemTypes value) {
    return NameOf(kItemTypes, value);
}
std::string_view ToString(Powerups value) {
    return NameOf(kPowerups, value);
}
std::string_view ToString(ApplyingPrefabTypes value) {
    return NameOf(kApplyingPrefabTypes, value);
}
std::string_view ToString(BoostType value) {
    return NameOf(kBoostType, value);
}
std::string_view ToString(GameState value) {
    return NameOf(kGameState, value);
}
// TargetManager puts this name in its error message next to the numeric value, so a goal without a
// row can still be identified there.
std::string_view ToString(TargetType value) {
    return NameOf(kTargetType, value);
}
std::string_view ToString(LIMIT value) {
    return NameOf(kLimit, value);
}
std::string_view ToString(StarsType value) {
    return NameOf(kStarsType, value);
}

// ReadKind passes this function to ReadEnum as the parser for "color"; an empty result there
// rejects the entry and, with it, the whole catalogue.
std::optional<ItemColor> ParseItemColor(std::string_view name) {
    return ValueOf(kItemColor, name);
}
std::optional<ItemTypes> ParseItemTypes(std::string_view name) {
    return ValueOf(kItemTypes, name);
}
std::optional<Powerups> ParsePowerups(std::string_view name) {
    return ValueOf(kPowerups, name);
}
std::optional<ApplyingPrefabTypes> ParseApplyingPrefabTypes(std::string_view name) {
    return ValueOf(kApplyingPrefabTypes, name);
}
std::optional<BoostType> ParseBoostType(std::string_view name) {
    return ValueOf(kBoostType, name);
}
std::optional<GameState> ParseGameState(std::string_view name) {
    return ValueOf(kGameState, name);
}
std::optional<TargetType> ParseTargetType(std::string_view name) {
    return ValueOf(kTargetType, name);
}
std::optional<LIMIT> ParseLIMIT(std::string_view name) {
    return ValueOf(kLimit, name);
}
std::optional<StarsType> ParseStarsType(std::string_view name) {
    return ValueOf(kStarsType, name);
}
