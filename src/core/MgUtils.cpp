#include "core/MgUtils.h"

#include <array>

namespace {

struct Unit {
    std::int64_t size;
    const char* name;
};

constexpr std::array<Unit, 3> units{{
    {1'000'000'000'000LL, "조"},
    {100'000'000LL, "억"},
    {10'000LL, "만"},
}};

}  // namespace

std::string MgUtils::NumberToHangul(std::int64_t n) {
    if (n < 0) return {};
    if (n == 0) return "0";
    std::string text;
    for (const Unit& unit : units) {
        if (n >= unit.size) {
            text += std::to_string(n / unit.size);
            text += unit.name;
            n %= unit.size;
        }
    }
    if (n >= 1) text += std::to_string(n);
    return text;
}
