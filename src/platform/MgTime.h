#pragma once

#include <cstdint>

// Game time, kept by the runtime: the time of the current frame (seconds since the first frame;
// it stays the same throughout a frame), the step from the previous frame and the frame count.
class MgTime {
public:
    static double TimeExact() { return _time; }
    static float Time() { return static_cast<float>(_time); }
    static float DeltaTime() { return static_cast<float>(_delta); }
    static double DeltaTimeExact() { return _delta; }
    // 1 during the first frame, 0 before it.
    static std::int64_t FrameCount() { return _frame; }
    // A number of its own for each frame of the process, never reused (FrameCount starts again
    // with each runtime): what a frame's once-only marks compare against.
    static std::int64_t FrameSerial() { return _serial; }

    // How fast game time runs against the clock: 1 as the game plays, 0 stands everything
    // still (a replay paused), 2 or 4 plays the same animations faster. The runtime scales
    // each frame's step by it.
    static double Scale() { return _scale; }
    static void SetScale(double scale) { _scale = scale > 0.0 ? scale : 0.0; }

    // Used by the runtime (and tests) only.
    static void Reset() {
        _time = 0.0;
        _delta = 0.0;
        _frame = 0;
        _scale = 1.0;
    }
    static void Advance(double dt) {
        _time += dt;
        _delta = dt;
        ++_frame;
        ++_serial;
    }

private:
    static inline double _time = 0.0;
    static inline double _delta = 0.0;
    static inline std::int64_t _frame = 0;
    static inline std::int64_t _serial = 0;
    static inline double _scale = 1.0;
};
