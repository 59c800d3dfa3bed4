#pragma once
// The power-up part of the scene "game": the templates of the power-up visuals ("fire_effect",
// "leaf_effect", "water_effect", "Particles/Rainbow"), the three boost buttons with their stock and
// ticks along the bottom, the four power-up lamps (FIRE red, GROW green, WATER blue, TRIPLE yellow) to
// the right of the launcher with their lightning, the boost popup and the purchased popup, and the
// MenuManager that holds the popups (unless the scene has one already). Build it after the board and
// the launcher.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace game_powerups {

// Registers the templates of the power-up visuals. Registering again replaces them.
void RegisterPowerupTemplates(eng::Engine& engine);
// Builds the power-up part into `scene` (the scene being built) and registers the templates.
void BuildPowerups(eng::Engine& engine, eng::Scene& scene);

}  // namespace game_powerups
