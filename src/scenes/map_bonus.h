#pragma once
// The map's bonus features: the wheel and chest buttons on the map's counters canvas (with their
// countdowns, badge and hint fingers), the prize-wheel and treasure-chest windows on the menus canvas,
// and the controller that opens one ready bonus window per return to the map. The prize tables are
// scene data here: the wheel's in map_bonus_wheel.cpp, the chest's in map_bonus_chest.cpp.

namespace eng {
class Engine;
class Object;
}  // namespace eng

namespace map_bonus {

// Builds everything above on the map (after its counters and menus).
void BuildBonus(eng::Engine& engine);
// The wheel's button on `hud` and its window on `menus` (map_bonus_wheel.cpp).
void BuildWheel(eng::Object* hud, eng::Object* menus);
// The chest's button on `hud` and its window on `menus` (map_bonus_chest.cpp).
void BuildChest(eng::Object* hud, eng::Object* menus);
// Adds the dump's "wheel", "chest" and "lastPrize" fields (bonus_dump.cpp).
void RegisterBonusDump();

// Shared look (map_bonus.cpp): a map button with its caption; a hint finger pulsing at `at`.
eng::Object* MapButton(eng::Object* hud, const char* name, const char* art, float top, eng::Object** caption);
eng::Object* Finger(eng::Object* parent, const char* name, float x, float y, float size);

}  // namespace map_bonus
