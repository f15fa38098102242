#pragma once

#include <cstdint>

// The shared pseudo-random source of the game: every shuffle, every random choice of the
// computer and every random effect draws from it, so that one seed reproduces a whole session.
// Unseeded it starts from the operating system's entropy. Each thread has its own stream.
class MgRandom {
public:
    // A uniform integer in [a, b); returns a when the range is empty.
    static int Range(int a, int b);
    // A uniform float in [0, 1], both ends included.
    static float Value();
    // Restarts the stream of the calling thread from a seed.
    static void Seed(std::uint64_t seed);
    // A fresh seed from the operating system, for callers that want to print the one they use.
    static std::uint64_t EntropySeed();
};
