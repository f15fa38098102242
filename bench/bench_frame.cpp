// Frames of the table scene on the headless backend: CPU time and heap allocations per frame in
// steady state, while the deal is animated and while every card is in flight; and the time from
// an empty runtime to the first frame of the table. The layer's own work (input, tweens,
// sequences, views, flattening the tree for drawing) is measured; the headless backend paints
// nothing per frame, so no renderer time is included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "core/MgViewRandom.h"
#include "engine/MgGameContext.h"
#include "platform/MgApplication.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTween.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogsBuilder.h"
#include "scene/MgOverlaysBuilder.h"
#include "scene/MgTableScene.h"
#include "support/MgAllocCounter.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiTitle.h"

namespace {

// Plays the table with the keys, as a player would: the first hand card in the user's turn,
// Enter for whatever a dialog asks.
void pressForThePlayer(MgRuntime& runtime) {
    MgInputEvent key;
    key.type = MgInputEvent::Types::Key;
    if (MgUiDialogBase::AnyOpen())
        key.key = MgKeyTypes::Enter;
    else if (MgGameContext::Instance->State() == MgGameContext::StateTypes::MyTurn)
        key.key = MgKeyTypes::Digit1;
    else
        return;
    runtime.Inject(key);
}

// The frames of the table while a deal is animated, deal after deal in one scene, on the 1/60 s
// clock: the games between the deals are played with the keys outside the timing. The first
// deals fill the pools of sequences and tweens; after them a deal's frames allocate nothing.
void BM_FrameDeal(benchmark::State& state) {
    MgRandom::Seed(7);
    MgApplication::SetUrlOpener([](const std::string&) { return true; });
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    MgMemoryKeyValueStore store;
    const MgTableScene::Views views = MgTableScene::Build(runtime.Root(), {&store, false});
    runtime.Frame();
    views.title->OnClick();
    // Plays until the next deal is being animated. The backend's list of the sounds played,
    // which only the tests read, is emptied outside the timing, so that its growth is not
    // counted as the table's.
    auto untilADeal = [&] {
        while (!views.cards->Dealing()) {
            pressForThePlayer(runtime);
            runtime.Frame();
        }
        backend.ClearPlayedSounds();
    };
    // Warm up: twelve whole games.
    for (int game = 0; game < 12; ++game) {
        untilADeal();
        while (views.cards->Dealing())
            runtime.Frame();
    }
    untilADeal();
    std::uint64_t allocations = 0;
    std::int64_t frames = 0;

    for (auto _ : state) {
        const std::uint64_t before = MgAllocCounter::Count();
        runtime.Frame();
        allocations += MgAllocCounter::Count() - before;
        ++frames;
        if (!views.cards->Dealing()) {
            state.PauseTiming();
            untilADeal();
            state.ResumeTiming();
        }
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["draw items"] = static_cast<double>(runtime.DrawList().Size());
}
BENCHMARK(BM_FrameDeal);

// From an empty runtime to the first frame of the table, pictures painted on the way (the card
// faces and the sounds that are not needed yet go on painting on a worker thread; the time the
// scene takes to go is not counted).
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto backend = std::make_unique<MgHeadlessBackend>();
        auto runtime = std::make_unique<MgRuntime>(*backend);
        MgMemoryKeyValueStore store;
        MgTableScene::Build(runtime->Root(), {&store, true});
        runtime->Frame();
        benchmark::DoNotOptimize(runtime->DrawList().Size());
        state.PauseTiming();
        runtime.reset();
        backend.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The share of start-up that the dialogs and overlays take: their panels, buttons and banners
// painted, at the default window's density.
void BM_BuildDialogsAndOverlays(benchmark::State& state) {
    MgCardTextures cards(0.7f);
    for (auto _ : state) {
        MgHeadlessBackend backend;
        MgRuntime runtime(backend);
        MgNode& cardSpace = runtime.Root().CreateChild("cards");
        MgOverlaysBuilder::Build(cardSpace, runtime.Root(), 0.5f);
        MgDialogsBuilder::Build(runtime.Root(), cards, 0.5f);
        runtime.Frame();
        benchmark::DoNotOptimize(runtime.DrawList().Size());
    }
}
BENCHMARK(BM_BuildDialogsAndOverlays)->Unit(benchmark::kMillisecond)->Iterations(5);

// 64 cards, each re-targeting its move, turn and scale every half second: 192 tweens always
// running, the platform's own load with every card of the table in flight.
void BM_FrameSwirl(benchmark::State& state) {
    MgRandom::Seed(7);
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    MgNode& cards = runtime.Root().CreateChild("cards");
    std::vector<MgNode*> card;
    for (int i = 0; i < 64; ++i) {
        MgNode& c = cards.CreateChild();
        c.AddPart<MgImage>(nullptr, 110.0f, 166.0f);
        card.push_back(&c);
    }
    auto swirl = [&] {
        for (MgNode* c : card) {
            const float x = static_cast<float>(MgViewRandom::Range(0, 1080));
            const float y = static_cast<float>(MgViewRandom::Range(0, 1920));
            MgTween::Move(*c, {x, y, 0}, 0.5f).SetEase(MgEase::OutCubic);
            MgTween::Rotate(*c, static_cast<float>(MgViewRandom::Range(-40, 41)), 0.5f);
            const float s = 0.8f + 0.1f * static_cast<float>(MgViewRandom::Range(0, 5));
            MgTween::Scale(*c, {s, s, 1}, 0.5f).SetEase(MgEase::OutBack);
        }
    };
    // Warm up: pools and lists reach their working size.
    for (int i = 0; i < 240; ++i) {
        if (i % 30 == 0) swirl();
        runtime.Frame();
    }
    const std::uint64_t before = MgAllocCounter::Count();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) swirl();
        runtime.Frame();
        benchmark::DoNotOptimize(runtime.DrawList().Size());
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(MgAllocCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
    state.counters["tweens"] = static_cast<double>(runtime.Tweens().RunningCount());
}
BENCHMARK(BM_FrameSwirl);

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
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(MgAllocCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameSortCards);

}  // namespace

BENCHMARK_MAIN();
