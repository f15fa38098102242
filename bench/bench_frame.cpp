// Frames of the table scene on the headless backend: CPU time and heap allocations per frame in
// steady state, while the deal is animated and while every card is in flight; and the time from
// an empty runtime to the first frame of the table. The layer's own work (input, tweens,
// sequences, views, flattening the tree for drawing) is measured; the headless backend paints
// nothing per frame, so no renderer time is included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgTableScene.h"
#include "support/MgAllocCounter.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiTitle.h"

namespace {

// The frames of the first deal of a scene, from the title's tap to the user's turn, one deal per
// scene (the scene is built outside the timing). The first deal still fills the pools of
// sequences and tweens, so this is an upper bound of what a deal costs.
void BM_FrameFirstDeal(benchmark::State& state) {
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MgRandom::Seed(7);
        auto backend = std::make_unique<MgHeadlessBackend>();
        auto runtime = std::make_unique<MgRuntime>(*backend);
        MgMemoryKeyValueStore store;
        const MgTableScene::Views views = MgTableScene::Build(runtime->Root(), {&store, false});
        runtime->Frame();
        views.title->OnClick();
        state.ResumeTiming();
        while (views.cards->Dealing()) {
            const std::uint64_t before = MgAllocCounter::Count();
            runtime->Frame();
            allocations += MgAllocCounter::Count() - before;
            ++frames;
        }
        // The scene goes outside the timing.
        state.PauseTiming();
        runtime.reset();
        backend.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}
BENCHMARK(BM_FrameFirstDeal)->Unit(benchmark::kMillisecond)->Iterations(3);

// From an empty runtime to the first frame of the table, pictures painted on the way.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        MgHeadlessBackend backend;
        MgRuntime runtime(backend);
        MgMemoryKeyValueStore store;
        MgTableScene::Build(runtime.Root(), {&store, true});
        runtime.Frame();
        benchmark::DoNotOptimize(runtime.DrawList().Size());
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
