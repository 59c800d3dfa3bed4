#pragma once
// The score and effects part of the scene "game": the object "CanvasScore" that floating score texts
// are put under, the templates "popup_score" (a floating score text) and "bubble_explosion" (one pop
// effect), the pop effect pool, the praise banner (the session's `perfect`), the firework sequence
// "Fireworks" (hidden until a result screen shows it) and the pots below the launcher.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace game_effects {

// Registers the templates "popup_score" and "bubble_explosion". Registering again replaces them.
void RegisterEffectTemplates(eng::Engine& engine);
// Builds the score and effects part into `scene` and turns the session's floating score texts on. Build
// it after the board part (it needs the session controller "Main"); without it an error is logged and
// nothing is built.
void BuildScoreEffects(eng::Engine& engine, eng::Scene& scene);

}  // namespace game_effects
