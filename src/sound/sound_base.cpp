/*
 * Keeps one live sound bank and plays its clips by name. The future making_ is the shared state:
 * Awake fills it, Update polls it, and RegisterMadeClips empties it, which is what ClipsReady
 * reports. The random and limited variants, like the helpers in sounds, all end in PlaySound, so
 * OnPlayed is raised in one place.
 */
#include "sound/sound_base.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "sound/bank_clips.h"
#include "sound/music_player.h"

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
    // Ensure may already have set Instance to this bank, so only a different one counts as a
    // duplicate. It leaves before starting any work.
    if (Instance && Instance.Get() != this) {
        engine().Destroy(this);
        return;
    }
    Instance = this;
    eng::AudioSystem* audio = engine().Get<eng::AudioSystem>();
    // A silent system (no sound device, headless runs) would never play them: nothing is made.
    if (!audio || audio->IsSilent() || HasBankClips(*audio) || making_.valid()) return;
    // Kept because registration happens later and must state the rate the samples were made at.
    makingRate_ = audio->SampleRate();
    making_ = StartMakingBankClips(makingRate_);
}

void SoundBase::Update() {
    // A zero wait only polls, so the frame is not held up; valid comes first because waiting on an
    // empty future is undefined.
    if (making_.valid() && making_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        RegisterMadeClips();
}

void SoundBase::FinishClips() {
    // Blocks inside get until the workers are done; Update then finds making_ empty and does not
    // register again.
    if (making_.valid()) RegisterMadeClips();
}

void SoundBase::RegisterMadeClips() {
    // Must come before the music restarts below, because MusicPlayer starts nothing while
    // ClipsReady is false.
    std::vector<MadeClip> made = making_.get();  // leaves making_ empty: the clips are ready
    eng::AudioSystem* audio = engine().Get<eng::AudioSystem>();
    if (!audio) return;
    RegisterBankClips(*audio, std::move(made), makingRate_);
    if (!HasBankClips(*audio))
        eng::Log::Error("The sound bank is missing clips; those effects stay silent (see the errors above).");
    if (MusicPlayer* music = MusicPlayer::Current()) music->Restart();
}

void SoundBase::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the live bank.
    if (Instance.Get() == this) Instance.Reset();
}

void SoundBase::PlaySound(std::string_view clip) {
    if (clip.empty()) return;
    // Raised before the readiness and audio checks, so listeners also hear of clips that stay
    // silent.
    OnPlayed.Invoke(clip);
    if (!ClipsReady()) return;
    if (eng::AudioSystem* audio = engine().Get<eng::AudioSystem>(); audio && !audio->IsSilent())
        audio->PlayOneShot(clip);
}

void SoundBase::PlaySoundsRandom(std::span<const std::string> clips) {
    if (clips.empty()) return;
    PlaySound(clips[static_cast<size_t>(engine().random().Range(0, static_cast<int>(clips.size())))]);
}

void SoundBase::PlayLimitSound(std::string_view clip) {
    if (clip.empty() || IsLimited(clip)) return;
    // Listed before playing, so IsLimited already holds while OnPlayed is raised.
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

// The member pointer is read on the live bank at call time, so a changed field takes effect at
// once.
void Play(std::string SoundBase::*clip) {
    if (SoundBase* bank = SoundBase::Instance.Get()) bank->PlaySound(bank->*clip);
}

void PlayFrom(std::vector<std::string> SoundBase::*clips, size_t index) {
    SoundBase* bank = SoundBase::Instance.Get();
    // An index past the end plays nothing: with five combo clips, index 4 is the last one heard.
    if (bank && index < (bank->*clips).size()) bank->PlaySound((bank->*clips)[index]);
}

void PlayRandom(std::vector<std::string> SoundBase::*clips) {
    if (SoundBase* bank = SoundBase::Instance.Get()) bank->PlaySoundsRandom(bank->*clips);
}

void PlayLimit(std::string SoundBase::*clip) {
    if (SoundBase* bank = SoundBase::Instance.Get()) bank->PlayLimitSound(bank->*clip);
}

}  // namespace sounds
