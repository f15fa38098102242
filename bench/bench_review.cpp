// The post-game review: every decision of seat 0 in a whole game weighed by the master's search
// (determinised playouts from each decision, the master's fixed work each), one game per
// iteration, over ten seeded games; and one hint, the master's hand card, for scale.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "search/MgGameReview.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgHeadlessTable.h"

namespace {

constexpr int kGames = 10;

// The decisions of `kGames` seeded games, seat 0 playing by the computer's rules.
std::vector<std::vector<MgGameReview::Decision>> recordGames() {
    std::vector<std::vector<MgGameReview::Decision>> games;
    for (int g = 0; g < kGames; ++g) {
        MgRandom::Seed(static_cast<std::uint64_t>(g) + 1);
        MgHeadlessTable table;
        const MgGameReview review(&table.Context());
        table.PlayGame();
        games.push_back(review.Previous());
    }
    return games;
}

void BM_ReviewWholeGame(benchmark::State& state) {
    const auto games = recordGames();
    std::size_t g = 0;
    std::int64_t decisions = 0;
    for (auto _ : state) {
        const auto& game = games[g++ % games.size()];
        benchmark::DoNotOptimize(MgGameReview::Review(game));
        decisions += static_cast<std::int64_t>(game.size());
    }
    state.counters["decisions/game"] = benchmark::Counter(static_cast<double>(decisions) /
                                                          static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReviewWholeGame)->Unit(benchmark::kMillisecond);

void BM_HintHandCard(benchmark::State& state) {
    const auto games = recordGames();
    const MgGameReview::Decision& d = games.front().front();
    for (auto _ : state) {
        std::array<MgSearchOpponent::Estimate, 16> estimates;
        MgRandom::RestoreState(d.stream);
        benchmark::DoNotOptimize(
            MgSearchOpponent::EstimateHandCards(d.before, 0, MgGameReview::Level, estimates));
    }
}
BENCHMARK(BM_HintHandCard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
