#pragma once
// Records the clips the sound bank plays while it lives, making a bank in the engine when there is none.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "sound/sound_base.h"

class PlayedSounds {
public:
    explicit PlayedSounds(eng::Engine& engine) {
        SoundBase::Ensure(engine);
        id_ = SoundBase::OnPlayed.Add([this](std::string_view clip) { clips.emplace_back(clip); });
    }
    ~PlayedSounds() { SoundBase::OnPlayed.Remove(id_); }
    PlayedSounds(const PlayedSounds&) = delete;
    PlayedSounds& operator=(const PlayedSounds&) = delete;

    std::vector<std::string> clips;

private:
    eng::ListenerId id_ = 0;
};
