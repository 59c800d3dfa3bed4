#include "sound/bank_clips.h"

#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/audio/tune.h"
#include "sound/clip_catalogue.h"

std::vector<MadeClip> MakeBankClips(int sampleRate) {
    std::vector<MadeClip> made;
    made.reserve(ClipCatalogue().size() + MusicCatalogue().size());
    for (const CatalogueClip& c : ClipCatalogue())
        if (std::vector<int16_t> s = SynthesizeClip(c.clip, sampleRate); !s.empty())
            made.push_back({std::string(c.name), std::move(s)});
    for (const CatalogueTune& t : MusicCatalogue())
        if (std::vector<int16_t> s = eng::SynthesizeTune(t.tune, sampleRate); !s.empty())
            made.push_back({std::string(t.name), std::move(s)});
    return made;
}

bool RegisterBankClips(eng::AudioSystem& audio, std::vector<MadeClip> clips, int sampleRate) {
    bool all = true;
    for (MadeClip& c : clips) all = audio.RegisterClip(c.name, std::move(c.samples), sampleRate) && all;
    return all;
}

bool LoadBankClips(eng::AudioSystem& audio) {
    bool complete = true;
    for (const CatalogueTune& t : MusicCatalogue()) complete = complete && audio.HasClip(t.name);
    for (const CatalogueClip& c : ClipCatalogue()) complete = complete && audio.HasClip(c.name);
    if (complete) return true;
    const int rate = audio.SampleRate();
    std::vector<MadeClip> made = MakeBankClips(rate);
    const bool everyClipMade = made.size() == ClipCatalogue().size() + MusicCatalogue().size();
    return RegisterBankClips(audio, std::move(made), rate) && everyClipMade;
}
