/*
 * Ensures the shared sound bank first, then creates the music player's object and gives it the
 * theme.
 */
#include "scenes/scene_sound.h"

#include "engine/core/engine.h"
#include "sound/music_player.h"
#include "sound/sound_base.h"

namespace scene_sound {

void BuildSceneSound(eng::Engine& engine, const char* theme) {
    SoundBase::Ensure(engine);
    engine.CreateObject(MusicPlayer::kObjectName)->Add<MusicPlayer>()->track = theme;
}

}  // namespace scene_sound
