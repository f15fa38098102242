/*
 * Checks that the rules' and the views' random streams both follow from one seed, keep to their
 * ranges and do not disturb each other. The generators are shared static state, so every test
 * seeds through MgRandom before it draws, and the lambdas reseed on each call to make two runs
 * comparable.
 */
#include "core/MgRandom.h"

#include "core/MgViewRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

TEST(MgRandom, ASeedReproducesTheStream) {
    auto draw = [](std::uint64_t seed) {
        MgRandom::Seed(seed);
        std::vector<int> values;
        for (int i = 0; i < 32; ++i)
            values.push_back(MgRandom::Range(0, 1000));
        return values;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(MgRandom, RangeIsHalfOpenAndCoversEveryValue) {
    MgRandom::Seed(1);
    std::array<int, 5> seen{};
    for (int i = 0; i < 5000; ++i) {
        const int v = MgRandom::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        // The offset maps -2..2 to the slots 0..4; the asserts above end the test before a stray
        // value could index outside the array.
        ++seen[static_cast<std::size_t>(v + 2)];
    }
    for (int count : seen)
        EXPECT_GT(count, 800);  // about 1000 each
    // An empty or reversed range gives its first bound instead of failing.
    EXPECT_EQ(MgRandom::Range(4, 4), 4);
    EXPECT_EQ(MgRandom::Range(5, 2), 5);
    EXPECT_EQ(MgRandom::Range(3, 4), 3);
}

TEST(MgRandom, ValueStaysInTheClosedUnitRange) {
    MgRandom::Seed(2);
    float low = 1, high = 0;
    for (int i = 0; i < 10000; ++i) {
        const float v = MgRandom::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

TEST(MgRandom, TheViewsDrawFromAStreamOfTheirOwnSeededFromTheSameSeed) {
    auto rules = [](std::uint64_t seed, int viewDraws) {
        MgRandom::Seed(seed);
        std::vector<int> values;
        for (int i = 0; i < 16; ++i) {
            // With three view draws before each rules draw, a shared stream would give the rules
            // other values.
            for (int k = 0; k < viewDraws; ++k)
                MgViewRandom::Value();
            values.push_back(MgRandom::Range(0, 1000));
        }
        return values;
    };
    EXPECT_EQ(rules(7, 0), rules(7, 3));  // the views never move the rules' stream

    auto views = [](std::uint64_t seed) {
        MgRandom::Seed(seed);
        std::vector<int> values;
        for (int i = 0; i < 16; ++i)
            values.push_back(MgViewRandom::Range(0, 1000));
        return values;
    };
    EXPECT_EQ(views(7), views(7));
    EXPECT_NE(views(7), views(8));
    EXPECT_NE(views(7), rules(7, 0));
}

}  // namespace
