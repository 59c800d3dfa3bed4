#pragma once
// SoundBase: the sound bank. One live instance (Instance), on an object kept across scene loads; a
// second one removes itself. Its fields name the clips the game's rules play (the names of the clip
// catalogue, clip_catalogue.h), and it plays them through the engine's audio system as one-shot
// effects, so the stored "Sound" switch and the "soundVolume" mixer parameter (sound_settings.h) apply.
//
// When the bank wakes up and the engine has an open audio system that lacks the catalogue, it starts making
// every clip and theme on worker threads (bank_clips.h) and registers them on the main thread in the
// first frame after they are done, then starts the scene's music. Effects asked for before that are
// not heard (OnPlayed is still raised); the start-up scene's splash covers the wait. Without an audio
// system, or with a silent one (no sound device, headless runs), the bank makes nothing and plays
// nothing but still raises OnPlayed.
//
// Rules below the bank's owners reach it through the helpers at the end of this file, which do
// nothing while no bank exists.

#include <future>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "sound/bank_clips.h"

namespace eng {
class Engine;
}

class SoundBase : public eng::Component {
public:
    // The live bank, or empty.
    static eng::Ref<SoundBase> Instance;
    // Raised with the clip name for every clip the bank plays, heard or not (tests and tools listen).
    static eng::Event<std::string_view> OnPlayed;
    // The live bank; when there is none, makes one on a new root object "SoundBase" kept across loads.
    static SoundBase& Ensure(eng::Engine& engine);

    // ---- the clips, by catalogue name ----
    std::string click = "click";
    std::vector<std::string> powerup_click = {"powerup_1", "powerup_2", "powerup_3"};
    std::string powerup_fill = "charge";
    // The rising combo ladder, lowest first.
    std::vector<std::string> combo = {"combo_1", "combo_2", "combo_3", "combo_4", "combo_5"};
    // A menu opening, then a menu closing.
    std::vector<std::string> swish = {"swish", "swish_back"};
    std::string bug = "bug";
    std::string bugDissapier = "bug_gone";
    std::string pops = "pops";
    std::string boiling = "boiling";
    std::string hit = "hit";
    std::string kreakWheel = "wheel_tick";
    std::string spark = "spark";
    std::string winSound = "win";
    std::string gameOver = "lose";
    std::string scoringStar = "star";
    std::string scoring = "score";
    std::string alert = "alert";
    std::string aplauds = "applause";
    std::string OutOfMoves = "oops";
    std::string Boom = "boom";
    std::string black_hole = "black_hole";
    std::string coins = "coins";
    std::string lightning = "lightning";
    std::vector<std::string> baby = {"baby_1", "baby_2", "baby_3"};
    std::vector<std::string> character = {"voice_1", "voice_2", "voice_3"};
    std::string bubble_cannon = "cannon";
    std::string leaf = "leaf";
    std::string wave = "wave";

    // How long a clip played under the limit rule holds back the same clip, in game seconds.
    static constexpr float kLimitSeconds = 0.01f;

    void Awake() override;
    // Registers the clips once the workers have made them.
    void Update() override;
    void OnDestroy() override;

    // True once the bank's clips are registered with the audio system (at once when there is none or
    // it already holds them).
    bool ClipsReady() const { return !making_.valid(); }
    // Waits for the workers and registers their clips now (tests and tools that need them at once).
    void FinishClips();

    // Plays `clip` once on the bank's effects player. An empty name plays nothing.
    void PlaySound(std::string_view clip);
    // Plays one of `clips`, chosen uniformly with the engine's seeded random; nothing when empty.
    void PlaySoundsRandom(std::span<const std::string> clips);
    // Plays `clip` unless the same clip is in the playing list; otherwise adds it there, plays it and
    // removes it again kLimitSeconds later.
    void PlayLimitSound(std::string_view clip);
    // True while `clip` is in the playing list of the limit rule.
    bool IsLimited(std::string_view clip) const;

private:
    void RegisterMadeClips();

    std::vector<std::string> limited_;
    std::future<std::vector<MadeClip>> making_;  // valid while the workers make the clips
    int makingRate_ = 0;
};

// The calls the game's rules make: each plays a field of the live bank, and does nothing without one.
namespace sounds {
// `SoundBase::PlaySound` of a clip field, e.g. sounds::Play(&SoundBase::winSound).
void Play(std::string SoundBase::*clip);
// Entry `index` of a clip list field; nothing when the list is shorter.
void PlayFrom(std::vector<std::string> SoundBase::*clips, size_t index);
// `SoundBase::PlaySoundsRandom` of a clip list field.
void PlayRandom(std::vector<std::string> SoundBase::*clips);
// `SoundBase::PlayLimitSound` of a clip field.
void PlayLimit(std::string SoundBase::*clip);
}  // namespace sounds
