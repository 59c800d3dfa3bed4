// The sound bank's start-up cost: making every clip and theme of the catalogue, on the main thread and
// on the bank's workers, and the parts of it.
#include <benchmark/benchmark.h>

#include "engine/audio/synth.h"
#include "sound/bank_clips.h"
#include "sound/clip_catalogue.h"

static void BM_MakeWholeBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MakeBankClips(eng::kDefaultSampleRate));
}
BENCHMARK(BM_MakeWholeBank)->Unit(benchmark::kMillisecond);

// What start-up waits for: handing the work to the workers (the catalogue tables are built by then).
static void BM_StartOnWorkersMainThreadPart(benchmark::State& state) {
    for (auto _ : state) {
        std::future<std::vector<MadeClip>> made = StartMakingBankClips(eng::kDefaultSampleRate);
        state.PauseTiming();
        benchmark::DoNotOptimize(made.get());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartOnWorkersMainThreadPart)->Unit(benchmark::kMicrosecond)->Iterations(20);

// Until every clip is made, on the workers.
static void BM_StartOnWorkersUntilDone(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StartMakingBankClips(eng::kDefaultSampleRate).get());
}
BENCHMARK(BM_StartOnWorkersUntilDone)->Unit(benchmark::kMillisecond);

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
