#pragma once
// "demo": a still scene showing the look of the game's pieces (bubbles of every colour, outlined text, a
// button). Used to check rendering off-screen.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace pomelia {

void BuildDemoScene(eng::Engine& engine, eng::Scene& scene);

}  // namespace pomelia
