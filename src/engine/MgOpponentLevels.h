#pragma once

#include <array>
#include <string_view>

#include "core/MgKeyValueStore.h"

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

inline std::string_view ToText(MgOpponentLevels level) {
    static constexpr std::array<std::string_view, Count> texts = {"0", "1", "2"};
    const int i = static_cast<int>(level);
    return i >= 0 && i < Count ? texts[static_cast<std::size_t>(i)] : texts[0];
}

// The level kept in `store`; Normal when none is kept or the text is not one of ours.
inline MgOpponentLevels Load(MgKeyValueStore& store) {
    return FromText(store.GetString(StoreKey));
}

// False when the store did not keep it; the level holds in memory all the same.
inline bool Save(MgKeyValueStore& store, MgOpponentLevels level) {
    return store.SetString(StoreKey, ToText(level));
}

}  // namespace MgOpponentLevel
