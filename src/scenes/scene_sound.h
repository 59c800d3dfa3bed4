#pragma once
// The sound of a scene: makes sure the sound bank exists (it is kept across loads) and adds the scene's
// music player, the object "Music" looping `theme` (MusicPlayer::kMapTheme or kGameTheme).

namespace eng {
class Engine;
}

namespace scene_sound {

void BuildSceneSound(eng::Engine& engine, const char* theme);

}  // namespace scene_sound
