#include "sound/music_player.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "sound/sound_base.h"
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

MusicPlayer* MusicPlayer::Current() {
    return current.Get();
}

void MusicPlayer::Begin() {
    current = this;
    eng::AudioSystem* audio = engine().Get<eng::AudioSystem>();
    if (!audio || audio->IsSilent()) return;
    // While the bank's workers are still making the themes, the bank starts this player when they are in.
    if (const SoundBase* bank = SoundBase::Instance.Get(); bank && !bank->ClipsReady()) return;
    // Before the first start has stored "Music" the volume is left as it is (full).
    if (engine().store().HasKey(sound_settings::kMusic))
        sound_settings::ApplyMusic(engine(), sound_settings::StoredMusic(engine()));
    audio->PlayMusic(track, true);
}
