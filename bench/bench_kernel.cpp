// Complete games on the rules kernel alone, both seats on the computer's rules: the shuffle, the
// deal, every turn and the end, without events, lists or meter. Side by side with the same games
// through the game context at the headless table (rules only, and with records as matgo-sim
// keeps them).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/MgRandom.h"
#include "engine/MgKernelGame.h"
#include "events/MgEvent.h"
#include "events/MgGameEvent.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgKernelTable.h"
#include "support/MgAllocCounter.h"

namespace {

void BM_KernelGames(benchmark::State& state) {
    // Each thread its own games: the random stream is per thread.
    MgRandom::Seed(1 + static_cast<std::uint64_t>(state.thread_index()));
    MgRulesKernel kernel;
    std::int64_t turns = 0;
    const std::uint64_t allocsBefore = MgAllocCounter::Count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MgKernelGame::PlayOne(kernel));
        turns += kernel.turn + 1;
    }
    const auto allocs = static_cast<double>(MgAllocCounter::Count() - allocsBefore);
    const auto games = static_cast<double>(state.iterations());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    // Per game, averaged over the threads; the rate adds them up.
    state.counters["turns/game"] =
        benchmark::Counter(static_cast<double>(turns) / games, benchmark::Counter::kAvgThreads);
    state.counters["allocs/game"] =
        benchmark::Counter(allocs / games, benchmark::Counter::kAvgThreads);
}
BENCHMARK(BM_KernelGames);
// The same on several cores at once, each thread with a kernel of its own; games/s adds up the
// threads over the wall-clock time.
BENCHMARK(BM_KernelGames)->Threads(2)->Threads(4)->UseRealTime();
// A fixed number of games, for counting the instructions of a game: valgrind --tool=callgrind
// bench_kernel --benchmark_filter=BM_KernelGames/iterations, its total over 100,000.
BENCHMARK(BM_KernelGames)->Iterations(100000);

// Every decision of the computer at a search level in seeded games (one game an iteration),
// each timed where the game takes it: its hand card at the start of its turn, go or stop when
// its new score asks at the end of its turn. The decisions are taken again beside the game, by
// listeners heard before the computer's own; their median, 99th percentile and the worst.
class SearchDecisions {
public:
    explicit SearchDecisions(MgOpponentLevels level) : _level(level) {
        MgGameEvent::TurnStarted +=
            TurnStartedEvent::Delegator::Bind<&SearchDecisions::_onTurn>(this);
        MgGameEvent::ScoreChanged +=
            ScoreChangedEvent::Delegator::Bind<&SearchDecisions::_onScore>(this);
    }
    ~SearchDecisions() {
        MgGameEvent::TurnStarted -=
            TurnStartedEvent::Delegator::Bind<&SearchDecisions::_onTurn>(this);
        MgGameEvent::ScoreChanged -=
            ScoreChangedEvent::Delegator::Bind<&SearchDecisions::_onScore>(this);
    }
    SearchDecisions(const SearchDecisions&) = delete;
    SearchDecisions& operator=(const SearchDecisions&) = delete;

    MgGameContext* game = nullptr;
    std::vector<double> hand, goStop;

private:
    using TurnStartedEvent = decltype(MgGameEvent::TurnStarted);
    using ScoreChangedEvent = decltype(MgGameEvent::ScoreChanged);

    // The thread's own processor time, not the wall clock: on a machine shared with other work a
    // decision's wall time counts the slices the other processes took, and a decision's cost on
    // one core is what is asked.
    static double threadMicros() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    }
    template <typename F>
    static double micros(F decide) {
        const double start = threadMicros();
        decide();
        return threadMicros() - start;
    }
    void _onTurn(const void*, int player, int) {
        if (game == nullptr || player != 1 || game->Kernel().seats[1].hand.size < 2) return;
        hand.push_back(micros(
            [&] { benchmark::DoNotOptimize(MgSearchOpponent::ChooseHandCard(*game, 1, _level)); }));
    }
    // The end of a turn rescores both seats just before it asks go or stop.
    void _onScore(const void*, int player, int, int, int, int, int, int, int, int) {
        if (game == nullptr || player != 1) return;
        const MgRulesKernel& k = game->Kernel();
        const auto& seat = k.seats[1];
        if (k.CurrentPlayerIndex() != 1 || !k.gameStarted ||
            seat.lastGoScore >= seat.score.basicScore || k.turn / 2 == 9)
            return;
        goStop.push_back(micros(
            [&] { benchmark::DoNotOptimize(MgSearchOpponent::ChooseGo(*game, 1, _level)); }));
    }

    MgOpponentLevels _level;
};

void searchDecisions(benchmark::State& state, MgOpponentLevels level) {
    MgRandom::Seed(1);
    SearchDecisions decisions(level);
    MgHeadlessTable table({.keepRecords = false});
    table.SetOpponentLevel(level);
    decisions.game = &table.Context();
    for (auto _ : state)
        table.PlayGame();
    decisions.game = nullptr;
    auto report = [&](const char* name, std::vector<double>& micros) {
        std::sort(micros.begin(), micros.end());
        state.counters[std::string(name) + "_n"] =
            benchmark::Counter(static_cast<double>(micros.size()));
        state.counters[std::string(name) + "_median_us"] =
            benchmark::Counter(micros.empty() ? 0 : micros[micros.size() / 2]);
        state.counters[std::string(name) + "_p99_us"] =
            benchmark::Counter(micros.empty() ? 0 : micros[micros.size() * 99 / 100]);
        state.counters[std::string(name) + "_worst_us"] =
            benchmark::Counter(micros.empty() ? 0 : micros.back());
    };
    report("card", decisions.hand);
    report("gostop", decisions.goStop);
}

void BM_SearchDecisionStrong(benchmark::State& state) {
    searchDecisions(state, MgOpponentLevels::Strong);
}
BENCHMARK(BM_SearchDecisionStrong);

void BM_SearchDecisionMaster(benchmark::State& state) {
    searchDecisions(state, MgOpponentLevels::Master);
}
BENCHMARK(BM_SearchDecisionMaster);

void tableGames(benchmark::State& state, bool keepRecords,
                MgGameContext::MirrorTypes mirror = MgGameContext::MirrorTypes::On) {
    MgRandom::Seed(1);
    MgHeadlessTable table({.keepRecords = keepRecords});
    table.Context().SetMirror(mirror);
    table.PlayGames(20);
    MgEventReclaim();
    const std::uint64_t allocsBefore = MgAllocCounter::Count();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.PlayGame());
    const auto games = static_cast<double>(state.iterations());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["allocs/game"] =
        benchmark::Counter(static_cast<double>(MgAllocCounter::Count() - allocsBefore) / games);
}

void BM_TableGamesRulesOnly(benchmark::State& state) {
    tableGames(state, false);
}
BENCHMARK(BM_TableGamesRulesOnly);

// The same games with the context's lists left off: the rules kernel alone under the table.
void BM_TableGamesRulesOnlyNoMirror(benchmark::State& state) {
    tableGames(state, false, MgGameContext::MirrorTypes::Off);
}
BENCHMARK(BM_TableGamesRulesOnlyNoMirror);

void BM_TableGamesWithRecords(benchmark::State& state) {
    tableGames(state, true);
}
BENCHMARK(BM_TableGamesWithRecords);

// The table as matgo-sim plays it: the records saved after every game, the lists left off.
void BM_TableGamesWithRecordsNoMirror(benchmark::State& state) {
    tableGames(state, true, MgGameContext::MirrorTypes::Off);
}
BENCHMARK(BM_TableGamesWithRecordsNoMirror);

// matgo-sim's own table: the same games on the rules kernel and the meter alone, no context.
void kernelTableGames(benchmark::State& state, bool keepRecords) {
    MgRandom::Seed(1);
    MgKernelTable table({.keepRecords = keepRecords});
    for (int i = 0; i < 20; ++i)
        table.PlayGame();
    const std::uint64_t allocsBefore = MgAllocCounter::Count();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.PlayGame());
    const auto games = static_cast<double>(state.iterations());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["allocs/game"] =
        benchmark::Counter(static_cast<double>(MgAllocCounter::Count() - allocsBefore) / games);
}

void BM_KernelTableGames(benchmark::State& state) {
    kernelTableGames(state, false);
}
BENCHMARK(BM_KernelTableGames);

// As matgo-sim plays: the record saved after every game.
void BM_KernelTableGamesWithRecords(benchmark::State& state) {
    kernelTableGames(state, true);
}
BENCHMARK(BM_KernelTableGamesWithRecords);

}  // namespace

BENCHMARK_MAIN();
