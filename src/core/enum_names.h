#pragma once
// Names of the game's enumeration values, as written in the item catalogue, the headless tool's dumps and
// the log. Names are case-sensitive and keep their mixed styles ("BLUE", "random", "WinProccess").

#include <optional>
#include <string_view>

#include "core/item_enums.h"
#include "core/session_enums.h"

// The name of a value; an empty view for a number that has no name (e.g. ItemColor 0).
std::string_view ToString(ItemColor value);
std::string_view ToString(ItemTypes value);
std::string_view ToString(Powerups value);
std::string_view ToString(ApplyingPrefabTypes value);
std::string_view ToString(BoostType value);
std::string_view ToString(GameState value);
std::string_view ToString(TargetType value);
std::string_view ToString(LIMIT value);
std::string_view ToString(StarsType value);

// The value with exactly this name; empty when no value has it. Never logs: callers report their own error.
std::optional<ItemColor> ParseItemColor(std::string_view name);
std::optional<ItemTypes> ParseItemTypes(std::string_view name);
std::optional<Powerups> ParsePowerups(std::string_view name);
std::optional<ApplyingPrefabTypes> ParseApplyingPrefabTypes(std::string_view name);
std::optional<BoostType> ParseBoostType(std::string_view name);
std::optional<GameState> ParseGameState(std::string_view name);
std::optional<TargetType> ParseTargetType(std::string_view name);
std::optional<LIMIT> ParseLIMIT(std::string_view name);
std::optional<StarsType> ParseStarsType(std::string_view name);
