// Scoring, event emission and the record's save: time per call and heap allocations per call.
#include <benchmark/benchmark.h>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgPlayer.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"
#include "progress/MgRecordCipher.h"
#include "support/MgAllocCounter.h"

namespace {

// A seat late in a game: every kind of score line and multiplier is written.
void fillLateGameSeat(MgPlayer& seat) {
    seat.Clear();
    for (int card :
         {0, 8, 28, 4, 12, 29, 16, 20, 24, 32, 1, 5, 9, 21, 33, 2, 3, 6, 7, 10, 11, 41, 47, 48, 50})
        seat.Hand().AddToGet(card);
    seat.Go();
    seat.Go();
    seat.Go();
    seat.Wave(12, true);
    seat.Bomb();
}

void reportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(MgAllocCounter::Count() - before) /
                           static_cast<double>(state.iterations()));
}

void BM_CalculateScore(benchmark::State& state) {
    MgCardAttribs attribs;
    MgPlayer seat(0);
    fillLateGameSeat(seat);
    seat.CalculateScore();  // a seat scored before keeps the capacity of its lists
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state) {
        seat.CalculateScore();
        benchmark::DoNotOptimize(seat.FinalScore());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_CalculateScore);

// Every call changes the pee points and reads the score lines as the score board does, so the
// lines are written anew each time.
void BM_CalculateScoreChangingLines(benchmark::State& state) {
    MgCardAttribs attribs;
    MgPlayer seat(0);
    fillLateGameSeat(seat);
    seat.CalculateScore();
    const std::uint64_t before = MgAllocCounter::Count();
    bool extra = false;
    for (auto _ : state) {
        extra = !extra;
        if (extra)
            seat.Hand().Pees.push_back(14);
        else
            seat.Hand().Pees.pop_back();
        seat.CalculateScore();
        benchmark::DoNotOptimize(seat.ScoreDetails().data());
        benchmark::DoNotOptimize(seat.ScoreXDetails().data());
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_CalculateScoreChangingLines);

struct Listener {
    int sum = 0;
    void OnScoreChanged(const void*, int a, int b, int c, int d, int e, int f, int g, int h,
                        int i) {
        sum += a + b + c + d + e + f + g + h + i;
    }
    void OnPickCard(const void*, const std::vector<int>& cards, bool, bool,
                    MgConst::DisplayInfoTypes) {
        sum += static_cast<int>(cards.size());
    }
};

void BM_EmitNoListeners(benchmark::State& state) {
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state)
        MgGameEvent::ScoreChanged.Emit(nullptr, 0, 1, 2, 3, 4, 5, 6, 7, 8);
    reportAllocations(state, before);
}
BENCHMARK(BM_EmitNoListeners);

void BM_EmitListeners(benchmark::State& state) {
    using Event = decltype(MgGameEvent::ScoreChanged);
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto& l : listeners)
        MgGameEvent::ScoreChanged += Event::Delegator::Bind<&Listener::OnScoreChanged>(&l);
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state)
        MgGameEvent::ScoreChanged.Emit(nullptr, 0, 1, 2, 3, 4, 5, 6, 7, 8);
    reportAllocations(state, before);
    for (auto& l : listeners)
        MgGameEvent::ScoreChanged -= Event::Delegator::Bind<&Listener::OnScoreChanged>(&l);
    MgEventReclaim();
}
BENCHMARK(BM_EmitListeners)->Arg(1)->Arg(4)->Arg(16);

void BM_EmitCardList(benchmark::State& state) {
    using Event = decltype(MgGameEvent::PickCard);
    Listener listener;
    MgGameEvent::PickCard += Event::Delegator::Bind<&Listener::OnPickCard>(&listener);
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
// memory; a meter late in a long run, so that every number is long. Argument 1 runs the cipher on
// the processor's AES instructions, 0 in the library.
void BM_RecordSave(benchmark::State& state) {
    MgMeter meter;
    meter.SetComCredits(72561800);
    meter.SetCredits(666200);
    for (int i = 0; i < 123456; ++i)
        meter.Win();
    meter.WinCredits(123456);
    const auto engine =
        state.range(0) != 0 ? MgRecordCipher::Engines::Processor : MgRecordCipher::Engines::Library;
    MgRecordCipher cipher("a bench key", engine);
    MgMemoryKeyValueStore store;
    std::string text;
    std::string stored;
    const auto save = [&] {
        meter.SaveTo(text);
        cipher.Encrypt(text, stored);
        store.SetString("Meter", stored);
    };
    save();
    const std::uint64_t before = MgAllocCounter::Count();
    for (auto _ : state)
        save();
    reportAllocations(state, before);
    state.counters["bytes"] = static_cast<double>(stored.size());
}
BENCHMARK(BM_RecordSave)->Arg(1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
