#pragma once

#include <cstdint>

#include "core/MgRandomStream.h"

// The rules' pseudo-random source: every shuffle and every random choice of the engines and the
// computer draws from it, so that one seed reproduces a whole session. What only the eye or ear
// sees (card tilt, voice variants, reminder texts) draws from MgViewRandom instead, so that the
// views never change which cards are dealt. Unseeded it starts from the operating system's
// entropy. Each thread has its own stream.
class MgRandom {
public:
    // A uniform integer in [a, b); returns a when the range is empty.
    static int Range(int a, int b) { return _stream.Range(a, b); }
    // A uniform float in [0, 1], both ends included.
    static float Value() { return _stream.Value(); }
    // Restarts the calling thread's rules stream and its view stream (MgViewRandom) from a seed.
    static void Seed(std::uint64_t seed);
    // A fresh seed from the operating system, for callers that want to print the one they use.
    static std::uint64_t EntropySeed();

    // Where the calling thread's rules stream stands, so that a tool can replay a stretch of
    // draws.
    static MgRandomStream SaveState() { return _stream; }
    static void RestoreState(const MgRandomStream& state) { _stream = state; }

private:
    static inline thread_local MgRandomStream _stream{};
};
