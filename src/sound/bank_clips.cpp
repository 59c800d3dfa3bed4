/*
 * Synthesises the entries of the two catalogues into named sample buffers and hands these to the
 * audio system. Making needs no audio system and can run on workers; registering is a separate
 * step that moves the samples over. Both steps must be given the same sample rate, or the clips
 * play at the wrong pitch and speed.
 */
#include "sound/bank_clips.h"

#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/tune.h"
#include "sound/clip_catalogue.h"

namespace {

std::vector<MadeClip> MakeEffects(int sampleRate) {
    std::vector<MadeClip> made;
    made.reserve(ClipCatalogue().size());
    for (const CatalogueClip& c : ClipCatalogue())
        if (std::vector<int16_t> s = SynthesizeClip(c.clip, sampleRate); !s.empty())
            made.push_back({std::string(c.name), std::move(s)});
    return made;
}

std::vector<MadeClip> MakeThemes(int sampleRate) {
    std::vector<MadeClip> made;
    for (const CatalogueTune& t : MusicCatalogue())
        if (std::vector<int16_t> s = eng::SynthesizeTune(t.tune, sampleRate); !s.empty())
            made.push_back({std::string(t.name), std::move(s)});
    return made;
}

void Append(std::vector<MadeClip>& to, std::vector<MadeClip> more) {
    for (MadeClip& c : more) to.push_back(std::move(c));
}

}  // namespace

std::vector<MadeClip> MakeBankClips(int sampleRate) {
    std::vector<MadeClip> made = MakeEffects(sampleRate);
    Append(made, MakeThemes(sampleRate));
    return made;
}

std::future<std::vector<MadeClip>> StartMakingBankClips(int sampleRate) {
    // The catalogue's tables are built here, on the calling thread, so that the workers only read them.
    ClipCatalogue();
    MusicCatalogue();
    // The caller must hold on to the returned future: destroying one that came from std::async
    // waits for the work to end.
    return std::async(std::launch::async, [sampleRate] {
        // The themes take about as long as all the effects: they are made side by side.
        std::future<std::vector<MadeClip>> themes = std::async(std::launch::async, MakeThemes, sampleRate);
        std::vector<MadeClip> made = MakeEffects(sampleRate);
        // Waits for the themes, so the effects come first whichever half finishes first.
        Append(made, themes.get());
        return made;
    });
}

bool RegisterBankClips(eng::AudioSystem& audio, std::vector<MadeClip> clips, int sampleRate) {
    bool all = true;
    // The call stands to the left of the && so that one refused clip does not stop the rest from
    // being registered.
    for (MadeClip& c : clips) all = audio.RegisterClip(c.name, std::move(c.samples), sampleRate) && all;
    return all;
}

bool HasBankClips(const eng::AudioSystem& audio) {
    // An entry that gave no samples is never passed on for registering, so this can stay false
    // after RegisterBankClips returned true.
    for (const CatalogueTune& t : MusicCatalogue())
        if (!audio.HasClip(t.name)) return false;
    for (const CatalogueClip& c : ClipCatalogue())
        if (!audio.HasClip(c.name)) return false;
    return true;
}
