#pragma once

#include "core/MgRandomStream.h"

// The views' pseudo-random source (card tilt, voice variants, reminder texts): a stream of its
// own, seeded by MgRandom::Seed from the same seed as the rules' stream. However much a view
// draws, and whether views run at all (on screen, headless or in the simulator), the rules'
// stream and so the cards dealt stay the same. Each thread has its own stream.
class MgViewRandom {
public:
    // A uniform integer in [a, b); returns a when the range is empty.
    static int Range(int a, int b) { return _stream.Range(a, b); }
    // A uniform float in [0, 1], both ends included.
    static float Value() { return _stream.Value(); }

private:
    friend class MgRandom;
    static inline thread_local MgRandomStream _stream{};
};
