#include "sound/music_player.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "sound/sound_settings.h"

namespace {
// The player whose theme is on the music channel; a player stops the music only when it is its own.
eng::Ref<MusicPlayer> current;
}  // namespace

void MusicPlayer::OnEnable() {
    Begin();
}

void MusicPlayer::OnDisable() {
    if (current.Get() != this) return;
    current.Reset();
    if (eng::AudioSystem* audio = engine().Get<eng::AudioSystem>()) audio->StopMusic();
}

void MusicPlayer::Restart() {
    if (IsActiveAndEnabled()) Begin();
}

bool MusicPlayer::Playing() const {
    return current.Get() == this;
}

void MusicPlayer::Begin() {
    current = this;
    eng::AudioSystem* audio = engine().Get<eng::AudioSystem>();
    if (!audio) return;
    sound_settings::ApplyMusic(engine(), sound_settings::StoredMusic(engine()));
    audio->PlayMusic(track, true);
}
