// What the look and sound of the table cost to make. Start-up pays only the blanket and the
// deck piles; card faces and sounds are made on worker threads (or when first asked for, if
// that comes sooner), so the per-item figures say what a first show or a first play may wait.
#include <benchmark/benchmark.h>

#include "scene/MgCardArt.h"
#include "scene/MgCardTextures.h"
#include "scene/MgSoundBank.h"
#include "scene/MgSoundSynth.h"
#include "scene/MgTableArt.h"
#include "scene/MgVoiceBank.h"

namespace {

// scale is given in tenths
void BM_CardFace(benchmark::State& state) {
    const float scale = state.range(0) / 10.0f;
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MgCardArt::Render(index, scale));
        index = (index + 1) % 53;
    }
}
BENCHMARK(BM_CardFace)->Arg(10)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_WholeDeck(benchmark::State& state) {
    const float scale = state.range(0) / 10.0f;
    for (auto _ : state) {
        MgCardTextures textures(scale);
        for (int i = 0; i < 64; ++i)
            benchmark::DoNotOptimize(textures.Face(i));
        benchmark::DoNotOptimize(textures.Back());
    }
}
BENCHMARK(BM_WholeDeck)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_TableBackground(benchmark::State& state) {
    const float scale = state.range(0) / 10.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(MgTableArt::Table(1080, 1920, scale));
}
BENCHMARK(BM_TableBackground)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_TableSmallArt(benchmark::State& state) {
    const float scale = state.range(0) / 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MgTableArt::Shadow(scale));
        benchmark::DoNotOptimize(MgTableArt::OverShadow(scale));
        for (int v = 0; v < MgTableArt::PickerVariants; ++v)
            benchmark::DoNotOptimize(MgTableArt::Picker(v, scale));
        benchmark::DoNotOptimize(MgTableArt::Dust(scale));
        benchmark::DoNotOptimize(MgTableArt::Trail(scale));
        benchmark::DoNotOptimize(MgTableArt::BadgeBack(scale));
        for (int d = 0; d < 10; ++d)
            benchmark::DoNotOptimize(MgTableArt::Digit(d, scale));
        for (auto icon : {MgTableArt::IconTypes::Goes, MgTableArt::IconTypes::Bbucks,
                          MgTableArt::IconTypes::Shakes})
            benchmark::DoNotOptimize(MgTableArt::Icon(icon, scale));
        benchmark::DoNotOptimize(MgTableArt::SubGameMarker(scale));
    }
}
BENCHMARK(BM_TableSmallArt)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// What start-up pays at a scale: the blanket and the deck piles, and starting the workers that
// paint the cards and make the sounds.
void BM_StartUp(benchmark::State& state) {
    const float scale = state.range(0) / 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MgTableArt::Table(1080, 1920, scale));
        benchmark::DoNotOptimize(MgTableArt::Decks(scale));
        state.PauseTiming();
        {
            MgCardTextures textures(scale);
            MgSoundBank bank;
            state.ResumeTiming();
            textures.WarmUp();
            bank.WarmUp();
            state.PauseTiming();
        }  // the workers finish outside the timing
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Effect(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    state.SetLabel(MgSoundSynth::Name(type));
    for (auto _ : state)
        benchmark::DoNotOptimize(MgSoundSynth::Effect(type));
}
BENCHMARK(BM_Effect)->DenseRange(1, 33)->Unit(benchmark::kMillisecond);

void BM_AllEffects(benchmark::State& state) {
    for (auto _ : state)
        for (int t = 1; t < MgSoundSynth::NumTypes; ++t)
            benchmark::DoNotOptimize(MgSoundSynth::Effect(t));
}
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

void BM_AllVoices(benchmark::State& state) {
    if (!MgVoiceBank::Available()) {
        state.SkipWithError("no Korean speech");
        return;
    }
    for (auto _ : state) {
        for (int v = 1; v < MgVoiceBank::NumVoiceTypes; ++v)
            for (int k = 0; k < MgVoiceBank::NumVariants; ++k)
                benchmark::DoNotOptimize(MgVoiceBank::Voice(v, k));
        for (int h = 1; h < MgVoiceBank::NumHandNames; ++h)
            benchmark::DoNotOptimize(MgVoiceBank::Hand(h));
    }
}
BENCHMARK(BM_AllVoices)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
