#include "sim/MgHeadlessTable.h"

#include <gtest/gtest.h>

#include "core/MgRandom.h"

namespace {

TEST(MgHeadlessTableTest, PlaysGamesFromDealToResult) {
    MgRandom::Seed(1);
    MgHeadlessTable table;
    const std::int64_t played = table.PlayGames(2000);
    const MgTableCounters& c = table.Counters();
    EXPECT_EQ(played, 2000);
    EXPECT_EQ(c.stalls, 0);
    EXPECT_EQ(c.games, 2000);
    EXPECT_EQ(c.wins + c.losses + c.draws + c.voids, c.games);
    EXPECT_EQ(table.Context().NumIgnoredCalls(), 0);
}

}  // namespace
