#pragma once
// The catalogue records as JSON, by field name ("Name", "PlayStoreBundle", "AdvertisedGamesAndroid", …):
// a key that is absent keeps the field's default; a value of the wrong type, an unknown "format" or a
// number out of range fails the whole read.

#include <nlohmann/json_fwd.hpp>

#include "services/crosspromo/cp_game.h"

namespace CrossPromotion {

// Longest accepted widget refresh period, seconds, and the shortest.
inline constexpr double kMinWidgetRefreshRate = 1;
inline constexpr double kMaxWidgetRefreshRate = 86400;

void from_json(const nlohmann::json& j, Advertisement& a);
void to_json(nlohmann::json& j, const Advertisement& a);
void from_json(const nlohmann::json& j, Game& g);
void to_json(nlohmann::json& j, const Game& g);
void from_json(const nlohmann::json& j, GameCollectionFile& f);
void to_json(nlohmann::json& j, const GameCollectionFile& f);

}  // namespace CrossPromotion
