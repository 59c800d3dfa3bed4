// The dump's bonus fields: "wheel" and "chest" (ready, and the stored expiry as UTC round-trip text or
// null) and "lastPrize" (what the last spin or pick paid, or null).

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "rewards/bonus/bonus_timer.h"
#include "rewards/bonus/last_prize.h"
#include "rewards/chest/treasure_manager.h"
#include "rewards/wheel/fortune_wheel_manager.h"
#include "scenes/map_bonus.h"
#include "scenes/rewards_dump.h"

namespace map_bonus {
namespace {

// A stored expiry that does not parse counts as absent, as the managers read it.
nlohmann::json Timer(eng::Engine& engine, const char* key) {
    const std::optional<eng::DateTime> expiry = bonus_timer::StoredExpiry(engine.store(), key);
    const bool ready = !expiry || *expiry - engine.clock().UtcNow() < eng::TimeSpan::Zero();
    return {{"ready", ready}, {"expiry", expiry ? nlohmann::json(expiry->ToRoundTrip()) : nlohmann::json()}};
}

void Wheel(eng::Engine& engine, nlohmann::json& rewards) {
    rewards["wheel"] = Timer(engine, FortuneWheelManager::kExpirationKey);
}

void Chest(eng::Engine& engine, nlohmann::json& rewards) {
    rewards["chest"] = Timer(engine, TreasureManager::kExpirationKey);
}

void Prize(eng::Engine&, nlohmann::json& rewards) {
    const std::optional<LastPrize>& last = LastPrize::Last();
    rewards["lastPrize"] = last ? nlohmann::json{{"source", last->source},
                                                 {"kind", last->kind},
                                                 {"amount", last->amount},
                                                 {"text", last->text}}
                                : nlohmann::json();
}

}  // namespace

void RegisterBonusDump() {
    pomelia::rewards_dump::AddPart(Wheel);
    pomelia::rewards_dump::AddPart(Chest);
    pomelia::rewards_dump::AddPart(Prize);
}

}  // namespace map_bonus
