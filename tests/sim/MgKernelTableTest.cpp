#include "sim/MgKernelTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "sim/MgHeadlessTable.h"

namespace {

// What a table shows after each game: its figures, the meter's text and the stored record.
struct AfterGame {
    MgTableCounters counters;
    std::string meter;
    std::string stored;
};

template <typename Table>
std::vector<AfterGame> play(Table& table, MgMemoryKeyValueStore& store, int games) {
    std::vector<AfterGame> seen;
    for (int i = 0; i < games; ++i) {
        table.PlayGame();
        AfterGame after{table.Counters(), {}, store.GetString("Meter")};
        // Only the headless table counts its engine calls.
        after.counters.engineCalls = 0;
        table.Meter().SaveTo(after.meter);
        seen.push_back(std::move(after));
    }
    return seen;
}

std::vector<AfterGame> headless(std::uint64_t seed, int games) {
    MgRandom::Seed(seed);
    MgMemoryKeyValueStore store;
    MgHeadlessTable::Options options;
    options.store = &store;
    MgHeadlessTable table(options);
    table.Context().SetMirror(MgGameContext::MirrorTypes::Off);
    return play(table, store, games);
}

std::vector<AfterGame> kernel(std::uint64_t seed, int games) {
    MgRandom::Seed(seed);
    MgMemoryKeyValueStore store;
    MgKernelTable::Options options;
    options.store = &store;
    MgKernelTable table(options);
    return play(table, store, games);
}

// Game by game, the kernel's table plays what the headless table plays through the game
// context: every figure, the meter, and the record as stored. Long enough for level-ups,
// bankruptcies, big games, review requests and duels dealt again.
TEST(MgKernelTableTest, PlaysTheHeadlessTablesGamesFigureForFigure) {
    constexpr int Games = 4000;
    for (const std::uint64_t seed : {7ull, 2026ull}) {
        const std::vector<AfterGame> expected = headless(seed, Games);
        const std::vector<AfterGame> actual = kernel(seed, Games);
        ASSERT_EQ(actual.size(), expected.size());
        for (int i = 0; i < Games; ++i) {
            const auto at = static_cast<std::size_t>(i);
            ASSERT_TRUE(actual[at].counters == expected[at].counters)
                << "seed " << seed << ", game " << i;
            ASSERT_EQ(actual[at].meter, expected[at].meter) << "seed " << seed << ", game " << i;
            ASSERT_EQ(actual[at].stored, expected[at].stored) << "seed " << seed << ", game " << i;
        }
        const MgTableCounters& last = expected.back().counters;
        EXPECT_GT(last.levelUps, 0) << seed;
        EXPECT_GT(last.bankruptcies, 0) << seed;
        EXPECT_GT(last.bigGames, 0) << seed;
        EXPECT_GT(last.reviewRequests, 0) << seed;
        EXPECT_GT(last.duelResults[static_cast<int>(MgSubGameResultTypes::Draw)], 0) << seed;
        EXPECT_GT(last.chongtongFinishes, 0) << seed;
    }
}

}  // namespace
