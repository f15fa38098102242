#include "progress/MgLevelData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/MgRandom.h"

namespace {

struct Section {
    int bound;  // the pair applies to the levels below this bound
    std::int64_t value;
};

constexpr std::array<Section, 12> _amountSections{{
    {10, 10},
    {20, 50},
    {30, 100},
    {90, 1000},
    {120, 2000},
    {150, 10000},
    {240, 20000},
    {300, 30000},
    {400, 40000},
    {500, 100000},
    {1000, 200000},
    {10000, 200000},
}};

constexpr std::array<Section, 13> _creditsSections{{
    {10, 2},
    {20, 5},
    {30, 10},
    {40, 20},
    {100, 30},
    {200, 50},
    {300, 100},
    {400, 110},
    {500, 120},
    {600, 130},
    {700, 150},
    {1000, 200},
    {10000, 250},
}};

int decimalDigits(std::int64_t value) {
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

std::int64_t powerOfTen(int exponent) {
    std::int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

// Keeps the leading `keep` digits of a non-negative value, never finer than `finest`.
std::int64_t cutToLeadingDigits(std::int64_t value, int keep, std::int64_t finest) {
    const std::int64_t step =
        std::max(finest, powerOfTen(std::max(0, decimalDigits(value) - keep)));
    return value / step * step;
}

}  // namespace

std::int64_t MgLevelData::AmountScore(int level) {
    if (level < 1) return 0;
    std::int64_t raw = 0;
    int previousBound = 0;
    for (const Section& section : _amountSections) {
        if (section.bound > level)
            return cutToLeadingDigits(raw + (level - previousBound) * section.value, 1, 1);
        raw += (section.bound - previousBound) * section.value;
        previousBound = section.bound;
    }
    return 0;
}

std::int64_t MgLevelData::MakeComCredits(int level) {
    if (level <= 1) return 1000;

    std::int64_t factor = 1;
    for (const Section& section : _creditsSections) {
        if (section.bound > level) {
            factor = section.value;
            break;
        }
    }
    const std::int64_t base = AmountScore(level) * factor * 100;

    // One draw from the closed interval [-half, +half], in single precision as the tables were
    // tuned with; rounding may not step past either end.
    const auto half = static_cast<float>(base / 2);
    const float r = std::clamp(-half + 2.0f * half * MgRandom::Value(), -half, half);
    const std::int64_t sum = base + static_cast<std::int64_t>(std::trunc(r));

    return cutToLeadingDigits(sum, 2, 1000);
}
