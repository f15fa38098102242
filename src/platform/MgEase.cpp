/*
 * Evaluates an easing curve as a pure function of progress, which is clamped first so that values
 * outside 0 to 1 give the end values.
 */
#include "platform/MgEase.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
}  // namespace

float MgEaseEvaluate(MgEase ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case MgEase::Linear:
            return t;
        case MgEase::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case MgEase::OutSine:
            return std::sin(t * kPi * 0.5f);
        case MgEase::InOutSine:
            return (1.0f - std::cos(t * kPi)) * 0.5f;
        case MgEase::InCubic:
            return t * t * t;
        case MgEase::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case MgEase::InOutCubic: {
            // The halves meet at t = 0.5: the second has u = 1 and gives 1 - 0.5 = 0.5, as does 4
            // * 0.125.
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u * u * 0.5f;
        }
        case MgEase::OutBack: {
            const float u = t - 1.0f;
            // At t = 0, u is -1 and the terms cancel: 1 - 2.70158 + 1.70158 = 0.
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
    }
    return t;
}
