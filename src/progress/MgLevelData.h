#pragma once

#include <cstdint>

// The level tables: what a point is worth at a level, and how rich the opponent of a level is.
class MgLevelData {
public:
    // The last level of the tables' last band; a level beyond it would stake nothing.
    static constexpr int MaxLevel = 9999;

    // Credits staked per point, cut to one leading digit; 0 beyond the table (level 10000 or
    // more) and below level 1.
    static std::int64_t AmountScore(int level);
    // A fresh credit stock for the opponent of that level. Level 1 (and below) is always 1000
    // and draws nothing; every other level draws one number from MgRandom.
    static std::int64_t MakeComCredits(int level);
};
