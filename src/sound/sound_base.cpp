#include "sound/sound_base.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "sound/bank_clips.h"

eng::Ref<SoundBase> SoundBase::Instance;
eng::Event<std::string_view> SoundBase::OnPlayed;

namespace {
constexpr const char* kBankObject = "SoundBase";
}

SoundBase& SoundBase::Ensure(eng::Engine& engine) {
    if (SoundBase* bank = Instance.Get()) return *bank;
    eng::Object* holder = engine.CreateObject(kBankObject);
    engine.KeepAcrossLoads(holder);
    SoundBase* bank = holder->Add<SoundBase>();
    Instance = bank;  // at once: Awake may wait for the end of a scene build
    return *bank;
}

void SoundBase::Awake() {
    if (Instance && Instance.Get() != this) {
        engine().Destroy(this);
        return;
    }
    Instance = this;
    if (eng::AudioSystem* audio = engine().Get<eng::AudioSystem>()) LoadBankClips(*audio);
}

void SoundBase::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void SoundBase::PlaySound(std::string_view clip) {
    if (clip.empty()) return;
    OnPlayed.Invoke(clip);
    if (eng::AudioSystem* audio = engine().Get<eng::AudioSystem>()) audio->PlayOneShot(clip);
}

void SoundBase::PlaySoundsRandom(std::span<const std::string> clips) {
    if (clips.empty()) return;
    PlaySound(clips[static_cast<size_t>(engine().random().Range(0, static_cast<int>(clips.size())))]);
}

void SoundBase::PlayLimitSound(std::string_view clip) {
    if (clip.empty() || IsLimited(clip)) return;
    limited_.emplace_back(clip);
    PlaySound(clip);
    Invoke(
        [this, name = std::string(clip)] {
            if (auto it = std::find(limited_.begin(), limited_.end(), name); it != limited_.end())
                limited_.erase(it);
        },
        kLimitSeconds);
}

bool SoundBase::IsLimited(std::string_view clip) const {
    return std::find(limited_.begin(), limited_.end(), clip) != limited_.end();
}

namespace sounds {

void Play(std::string SoundBase::*clip) {
    if (SoundBase* bank = SoundBase::Instance.Get()) bank->PlaySound(bank->*clip);
}

void PlayFrom(std::vector<std::string> SoundBase::*clips, size_t index) {
    SoundBase* bank = SoundBase::Instance.Get();
    if (bank && index < (bank->*clips).size()) bank->PlaySound((bank->*clips)[index]);
}

void PlayRandom(std::vector<std::string> SoundBase::*clips) {
    if (SoundBase* bank = SoundBase::Instance.Get()) bank->PlaySoundsRandom(bank->*clips);
}

void PlayLimit(std::string SoundBase::*clip) {
    if (SoundBase* bank = SoundBase::Instance.Get()) bank->PlayLimitSound(bank->*clip);
}

}  // namespace sounds
