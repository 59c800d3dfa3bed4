#pragma once
// The aim line part of the scene "game": the object "DrawLine" with the DrawLineOptimal component and its
// scene values (texture, width, scrolling speed). Build it after the board part: the aim line starts at
// the launch slot "boxCatapult" that the board part places.

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace game_aim {

// Builds the aim line into `scene` (the scene being built).
void BuildAimLine(eng::Engine& engine, eng::Scene& scene);

}  // namespace game_aim
