#pragma once
// The start-up scene "startup": the splash (title, the mascot, a loading bar) while SetupScene waits its
// 3.2 s, then the first scene of play.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace startup_scene {

void BuildStartupScene(eng::Engine& engine, eng::Scene& scene);
// Registers the scene "startup".
void RegisterStartupScene(eng::Engine& engine);

}  // namespace startup_scene
