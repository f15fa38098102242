// Scoring, event emission and the record's save: time per call and heap allocations per call.
#include <benchmark/benchmark.h>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgKernelScore.h"
#include "engine/MgPlayer.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"
#include "progress/MgRecordCipher.h"
#include "support/MgAllocCounter.h"

namespace {

// A seat late in a game: every kind of score line and multiplier is written.
MgKernelScore::Inputs lateGameSeat() {
    MgKernelScore::Inputs in;
    // Card 14 is left out of these 25, so BM_ScoreChangingLines can add it and take it away again.
    for (int card : {0,  8,  28, 4, 12, 29, 16, 20, 24, 32, 1,  5, 9,
                     21, 33, 2,  3, 6,  7,  10, 11, 41, 47, 48, 50}) {
        const MgCardMasks::Mask bit = MgCardMasks::Bit(card);
        // The first mask that holds the bit takes the card, so a card lands in one group only;
        // whatever none of the three masks holds counts as a pee.
        if ((MgCardMasks::ToGwangs & bit) != 0)
            in.gwangs |= bit;
        else if ((MgCardMasks::ToMungs & bit) != 0)
            in.mungs |= bit;
        else if ((MgCardMasks::ToTees & bit) != 0)
            in.tees |= bit;
        else
            in.pees |= bit;
    }
    in.goes = 3;
    in.waves = 1;
    in.bombs = 1;
    return in;
}

// `before` has to be read right before the timed loop and this called right after it, since every
// allocation in between is divided by the iterations: 500 allocations over 1000 iterations show as
// 0.5.
void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(MgAllocCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_Score(benchmark::State& state) {
    MgCardAttribs attribs;
    const MgKernelScore::Inputs in = lateGameSeat();
    MgPlayer seat(0);
    // One score is taken before counting starts, so what only the first one costs the seat is not
    // charged to the calls.
    seat.TakeScore(MgKernelScore::Of(in));
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        const MgKernelScore s = MgKernelScore::Of(in);
        seat.TakeScore(s);
        benchmark::DoNotOptimize(seat.FinalScore());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_Score);

// Every call changes the pee points and reads the score lines as the score board does, so the
// lines are written anew each time.
void BM_ScoreChangingLines(benchmark::State& state) {
    MgCardAttribs attribs;
    MgKernelScore::Inputs in = lateGameSeat();
    MgPlayer seat(0);
    seat.TakeScore(MgKernelScore::Of(in));
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state) {
        // The toggle adds card 14 on the first pass, removes it on the second, and so on. The
        // score taken before the loop was without it, so even the first pass brings a change.
        in.pees ^= MgCardMasks::Bit(14);
        seat.TakeScore(MgKernelScore::Of(in));
        benchmark::DoNotOptimize(seat.ScoreDetails().data());
        benchmark::DoNotOptimize(seat.ScoreXDetails().data());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_ScoreChangingLines);

struct Listener {
    int sum = 0;
    void OnScoreChanged(const void*, int a, int b, int c, int d, int e, int f, int g, int h,
                        int i) {
        sum += a + b + c + d + e + f + g + h + i;
    }
    // The list comes by reference, so the listener adds no copy of its own to the allocations
    // counted.
    void OnPickCard(const void*, const std::vector<int>& cards, bool, bool,
                    MgConst::DisplayInfoTypes) {
        sum += static_cast<int>(cards.size());
    }
};

// The floor for the benchmarks with listeners. It holds only while nothing is subscribed, which is
// why those remove their listeners before they return.
void BM_EmitNoListeners(benchmark::State& state) {
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state)
        MgGameEvent::ScoreChanged.Emit(nullptr, 0, 1, 2, 3, 4, 5, 6, 7, 8);
    reportAllocations(state, before);
}
BENCHMARK(BM_EmitNoListeners);

void BM_EmitListeners(benchmark::State& state) {
    using Event = decltype(MgGameEvent::ScoreChanged);
    // Sized once and never grown, because the delegates are bound to the addresses of its
    // elements.
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto& l : listeners)
        MgGameEvent::ScoreChanged += Event::Delegator::Bind<&Listener::OnScoreChanged>(&l);
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state)
        MgGameEvent::ScoreChanged.Emit(nullptr, 0, 1, 2, 3, 4, 5, 6, 7, 8);
    reportAllocations(state, before);
    // The library may call this function several times, so listeners left behind would add to the
    // next run's and point into a destroyed vector. Binding the same method and object again names
    // the delegate to remove.
    for (auto& l : listeners)
        MgGameEvent::ScoreChanged -= Event::Delegator::Bind<&Listener::OnScoreChanged>(&l);
    // Comes after the removals and after the report, so its cost is in neither the time nor the
    // allocation figure.
    MgEventReclaim();
}
BENCHMARK(BM_EmitListeners)->Arg(1)->Arg(4)->Arg(16);

void BM_EmitCardList(benchmark::State& state) {
    using Event = decltype(MgGameEvent::PickCard);
    Listener listener;
    MgGameEvent::PickCard += Event::Delegator::Bind<&Listener::OnPickCard>(&listener);
    // Built before the count starts, so the figure shows what emitting costs and not what making
    // the list costs.
    const std::vector<int> cards{12, 13, 14};
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state)
        MgGameEvent::PickCard.Emit(nullptr, cards, false, false, MgConst::DisplayInfoTypes::Bomb);
    reportAllocations(state, before);
    MgGameEvent::PickCard -= Event::Delegator::Bind<&Listener::OnPickCard>(&listener);
    MgEventReclaim();
}
BENCHMARK(BM_EmitCardList);

// The record saved after every game: the meter's JSON, encrypted and in Base64, into a store in
// memory; a meter late in a long run, so that every number is long.
void BM_RecordSave(benchmark::State& state) {
    MgMeter meter;
    meter.SetComCredits(72561800);
    meter.SetCredits(666200);
    for (int i = 0; i < 123456; ++i)
        meter.Win();
    meter.WinCredits(123456);
    MgRecordCipher cipher("a bench key");
    MgMemoryKeyValueStore store;
    // Both strings outlive the single save, so the capacity they gained in one can serve the next.
    std::string text;
    std::string stored;
    const auto save = [&] {
        meter.SaveTo(text);
        cipher.Encrypt(text, stored);
        store.SetString("Meter", stored);
    };
    // A first save sizes the strings and creates the "Meter" entry; the counted saves then
    // overwrite that same entry.
    save();
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state)
        save();
    reportAllocations(state, before);
    // The length of the encrypted text as stored, not of the JSON.
    state.counters["bytes"] = static_cast<double>(stored.size());
}
BENCHMARK(BM_RecordSave);

}  // namespace

BENCHMARK_MAIN();
