// The sound bank's start-up cost: making every clip and theme of the catalogue, and the parts of it.
#include <benchmark/benchmark.h>

#include "engine/audio/synth.h"
#include "sound/bank_clips.h"
#include "sound/clip_catalogue.h"

static void BM_MakeWholeBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MakeBankClips(eng::kDefaultSampleRate));
}
BENCHMARK(BM_MakeWholeBank)->Unit(benchmark::kMillisecond);

static void BM_MakeEffects(benchmark::State& state) {
    for (auto _ : state)
        for (const CatalogueClip& c : ClipCatalogue())
            benchmark::DoNotOptimize(SynthesizeClip(c.clip, eng::kDefaultSampleRate));
}
BENCHMARK(BM_MakeEffects)->Unit(benchmark::kMillisecond);

static void BM_MakeThemes(benchmark::State& state) {
    for (auto _ : state)
        for (const CatalogueTune& t : MusicCatalogue())
            benchmark::DoNotOptimize(eng::SynthesizeTune(t.tune, eng::kDefaultSampleRate));
}
BENCHMARK(BM_MakeThemes)->Unit(benchmark::kMillisecond);
