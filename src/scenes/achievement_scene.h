#pragma once
// The scene "AchievementScene", loaded on top of the running scene: the AchievementManager, the sliding
// achievement window (a tab and a list per category) and the corner where earned pop-ups appear; and
// the templates of a list item ("AchievementItem") and of the earned pop-up ("AchievementEarned").

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace achievement_scene {

void BuildAchievementScene(eng::Engine& engine, eng::Scene& scene);
// Registers the scene and its two templates.
void RegisterAchievementScene(eng::Engine& engine);

}  // namespace achievement_scene
