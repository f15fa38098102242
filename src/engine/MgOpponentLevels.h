#pragma once

#include <array>
#include <string_view>

// How strongly the computer plays. Normal is the computer's own rules, the default; the others
// search with the rules kernel over the cards the seat cannot see.
enum class MgOpponentLevels {
    Normal = 0,  // "보통"
    Strong = 1,  // "강함"
    Master = 2,  // "고수"
};

namespace MgOpponentLevel {

inline constexpr int Count = 3;
// The names the menu shows, by level.
inline constexpr std::array<std::string_view, Count> Names = {"보통", "강함", "고수"};
// The names on the simulator's command line, by level.
inline constexpr std::array<std::string_view, Count> Words = {"normal", "strong", "master"};
// The store keeps the chosen level under this key of its own, as its number ("0", "1", "2"),
// so that the options record keeps its format. A missing or unknown value means Normal.
inline constexpr std::string_view StoreKey = "OpponentLevel";

inline MgOpponentLevels FromText(std::string_view text) {
    for (int level = 0; level < Count; ++level)
        if (text.size() == 1 && text[0] == static_cast<char>('0' + level))
            return static_cast<MgOpponentLevels>(level);
    return MgOpponentLevels::Normal;
}

}  // namespace MgOpponentLevel
