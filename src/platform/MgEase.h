#pragma once

// The easing curves of the tweens, each mapping progress t in [0, 1] to [0, 1] at the ends
// (OutBack overshoots in between).
enum class MgEase {
    Linear,
    InSine,     // 1 - cos(t pi / 2)
    OutSine,    // sin(t pi / 2)
    InOutSine,  // (1 - cos(t pi)) / 2
    InCubic,    // t^3
    OutCubic,   // 1 - (1 - t)^3
    InOutCubic,
    OutBack,  // 1 + 2.70158 (t - 1)^3 + 1.70158 (t - 1)^2
};

float MgEaseEvaluate(MgEase ease, float t);
