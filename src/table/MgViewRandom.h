#pragma once

#include "core/MgRandom.h"

// The random draws of the views (a card's tilt, a voice variant). They are kept apart from the
// rules' stream so that what the views draw never changes the cards a seed deals.
namespace MgViewRandom {

// A uniform integer in [a, b).
inline int Range(int a, int b) {
    return MgRandom::Range(a, b);
}
// A uniform float in [a, b], both ends included.
inline float Range(float a, float b) {
    return a + (b - a) * MgRandom::Value();
}

}  // namespace MgViewRandom
