/*
 * Raises OnPlayed for each requested clip before the engine's audio system, if there is one, plays
 * it.
 */
#include "play/session_sounds.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace session_sounds {

eng::Event<std::string_view> OnPlayed;

void Play(eng::Engine& engine, std::string_view clip) {
    OnPlayed.Invoke(clip);
    if (eng::AudioSystem* audio = engine.Get<eng::AudioSystem>()) audio->PlayOneShot(clip);
}

}  // namespace session_sounds
