/*
 * Checks the amount that belongs to a level and the opponent's credits made from it. AmountScore
 * is compared with fixed values. MakeComCredits may draw from the shared MgRandom stream, so its
 * tests seed that stream first, then check range, rounding, spread and that a seed repeats its
 * result.
 */
#include "progress/MgLevelData.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/MgRandom.h"

namespace {

TEST(MgLevelData, AmountScoreFollowsTheTableCutToOneLeadingDigit) {
    struct Case {
        int level;
        std::int64_t amount;
    };
    // Level 9999 is the last with an amount; the levels beyond it, zero and the negative one give
    // 0.
    const Case cases[] = {
        {1, 10},
        {9, 90},
        {10, 100},
        {15, 300},
        {20, 600},
        {29, 1000},
        {31, 2000},
        {50, 20000},
        {100, 80000},
        {120, 100000},
        {150, 400000},
        {200, 1000000},
        {300, 4000000},
        {500, 10000000},
        {1000, 100000000},
        {9999, 1000000000},
        {10000, 0},
        {100000, 0},
        {0, 0},
        {-3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MgLevelData::AmountScore(c.level), c.amount) << "level " << c.level;
}

TEST(MgLevelData, MakeComCreditsOfLevelOneIsFixedAndDrawsNothing) {
    // The first value after the seed is noted and the seed set again. Had MakeComCredits(1) drawn
    // a number, the next Value would be the second of the stream.
    MgRandom::Seed(42);
    const float expected = MgRandom::Value();
    MgRandom::Seed(42);
    EXPECT_EQ(MgLevelData::MakeComCredits(1), 1000);
    EXPECT_EQ(MgRandom::Value(), expected);  // the stream did not move
}

TEST(MgLevelData, MakeComCreditsStaysWithinHalfTheBaseOnEitherSideAndIsRounded) {
    struct Case {
        int level;
        std::int64_t low, high, step;
    };
    // base = AmountScore x factor x 100; the draw moves it by at most half; two leading digits
    // are kept, never finer than thousands.
    const Case cases[] = {
        {2, 2000, 6000, 1000},                  // base 4000
        {10, 25000, 75000, 1000},               // base 50000
        {50, 30000000, 90000000, 1000000},      // base 20000 x 30 x 100
        {9999, 12000000000000, 37500000000000,  // base 10^9 x 250 x 100, rounded down
         1000000000000},
    };
    MgRandom::Seed(7);
    // At level 9999 the base is 2.5 x 10^13 and half of it 12.5 x 10^12. Cut to two digits that is
    // 12 x 10^12, so low lies below half the base.
    for (const Case& c : cases) {
        // Each starts at the opposite end, so the first draw already sets both.
        std::int64_t lowest = c.high, highest = c.low;
        for (int i = 0; i < 400; ++i) {
            const std::int64_t credits = MgLevelData::MakeComCredits(c.level);
            ASSERT_GE(credits, c.low) << "level " << c.level;
            ASSERT_LE(credits, c.high) << "level " << c.level;
            ASSERT_EQ(credits % 1000, 0);
            lowest = std::min(lowest, credits);
            highest = std::max(highest, credits);
        }
        // The draw really spreads over the interval rather than sitting on the base.
        EXPECT_LE(lowest, (c.low + c.high) / 2 - c.step) << "level " << c.level;
        // For level 2 the middle is 4000 and the step 1000, so the draws must reach 3000 or less
        // and 5000 or more.
        EXPECT_GE(highest, (c.low + c.high) / 2 + c.step) << "level " << c.level;
    }
}

TEST(MgLevelData, MakeComCreditsKeepsTwoLeadingDigits) {
    MgRandom::Seed(3);
    for (int i = 0; i < 200; ++i) {
        const std::int64_t credits = MgLevelData::MakeComCredits(150);  // base 4 x 10^6 x 100
        std::int64_t rest = credits;
        // With 370000000, rest ends at 37 and scale at 10000000, and the product matches.
        // 374000000 would overshoot to 3700000000 and fail.
        while (rest >= 100)
            rest /= 10;
        std::int64_t scale = 1;
        while (rest * scale < credits)
            scale *= 10;
        EXPECT_EQ(rest * scale, credits);
    }
}

TEST(MgLevelData, ASeedReproducesTheOpponentsStock) {
    MgRandom::Seed(11);
    const auto first = MgLevelData::MakeComCredits(37);
    MgRandom::Seed(11);
    EXPECT_EQ(MgLevelData::MakeComCredits(37), first);
}

}  // namespace
