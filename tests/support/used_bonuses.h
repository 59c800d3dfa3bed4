#pragma once
// For tests of the map that are not about its bonus windows: a player who has just used the free wheel
// spin and the free chest pick and claimed today's daily reward, so no ready bonus window opens over the
// map when it loads.

#include <string>

#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace eng::test {

inline void UseBonuses(Engine& engine) {
    const std::string later = std::to_string(engine.clock().UtcNow().AddHours(2).ToBinary());
    engine.store().SetString("wheelExpirationTime", later);
    engine.store().SetString("expirationTime", later);
    engine.store().SetString("LastRewardTime", engine.clock().Now().ToRoundTrip());
    engine.store().SetInt("LastReward", 1);
    engine.store().Save();
}

}  // namespace eng::test
