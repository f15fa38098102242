// One frame of the demo scene with all 64 cards in flight, on the headless backend: CPU time per
// frame and heap allocations per frame in steady state. The layer's own work (input, tweens,
// sequences, views, flattening the tree for drawing) is measured; the headless backend paints
// nothing per frame, so no renderer time is included.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/MgRandom.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgDemoScene.h"
#include "scene/MgDemoTable.h"
#include "support/MgAllocCounter.h"

namespace {

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(MgAllocCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
}

// Every card re-targets its move, turn and scale every half second: 192 tweens always running.
void BM_FrameSwirl(benchmark::State& state) {
    MgRandom::Seed(7);
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    MgDemoTable& table = MgDemoScene::Build(runtime.Root());
    table.Swirl();
    // Warm up: pools and lists reach their working size.
    for (int i = 0; i < 240; ++i)
        runtime.Frame();
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state) {
        runtime.Frame();
        benchmark::DoNotOptimize(runtime.DrawList().Size());
    }
    reportAllocations(state, before);
    state.counters["draw items"] = static_cast<double>(runtime.DrawList().Size());
    state.counters["tweens"] = static_cast<double>(runtime.Tweens().RunningCount());
}
BENCHMARK(BM_FrameSwirl);

// The demo's own round (deal, flip, stack, dialog), looping.
void BM_FrameRound(benchmark::State& state) {
    MgRandom::Seed(7);
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    MgDemoScene::Build(runtime.Root());
    // One whole round first, so that every text and every pool has been through its largest use.
    for (int i = 0; i < 900; ++i)
        runtime.Frame();
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state) {
        runtime.Frame();
        benchmark::DoNotOptimize(runtime.DrawList().Size());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_FrameRound);

// 64 cards under one container that sorts them by key: every frame four cards take off (on top)
// and four land among the others, so the order is sorted once per frame.
void BM_FrameSortCards(benchmark::State& state) {
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    MgNode& cards = runtime.Root().CreateChild("cards");
    cards.SetSortsChildren(true);
    std::vector<MgNode*> card;
    for (int i = 0; i < 64; ++i) {
        MgNode& c = cards.CreateChild();
        c.AddPart<MgImage>(nullptr, 110.0f, 166.0f);
        c.SetSortKey(200 + i % 12);
        card.push_back(&c);
    }
    for (int i = 0; i < 60; ++i)
        runtime.Frame();
    const std::uint64_t before = MgAllocCounter::Count();
    int frame = 0;
    for (auto _ : state) {
        for (int k = 0; k < 4; ++k) {
            card[static_cast<std::size_t>((frame * 4 + k) % 64)]->SetSortKey(1000);
            card[static_cast<std::size_t>((frame * 4 + k + 32) % 64)]->SetSortKey(400 + k);
        }
        ++frame;
        runtime.Frame();
        benchmark::DoNotOptimize(runtime.DrawList().Size());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_FrameSortCards);

}  // namespace

BENCHMARK_MAIN();
