#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Plays seeded games at the headless table and plays each again on the rules kernel alone, from
// the same deal and with the same random draws, comparing the two at the start of every turn and
// at the end of the game: hands in their order, captured piles, the pee pile's order, the floor
// piles in their order, the deck, stuck piles, shakes, goes, bombs, scores, announcements, how
// the game ended, and how far both drew from the random stream.
class MgKernelLockstep {
public:
    struct Difference {
        std::uint64_t seed = 0;
        std::int64_t game = 0;  // counted from 0 in the run
        int turn = 0;
        std::string engine;  // what the game context showed
        std::string kernel;  // what the kernel showed
    };

    // Plays `games` games of a table seeded with `seed`; the first difference, if any.
    static std::optional<Difference> Run(std::uint64_t seed, std::int64_t games);
};
