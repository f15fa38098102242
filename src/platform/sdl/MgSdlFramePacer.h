#pragma once

// Keeps frames at the display's rate. With vsync the present call already waits for the display
// and the pacer finds nothing left to wait; where vsync does not hold (a software renderer, a
// virtual X server, a compositor that ignores it) the pacer sleeps off the rest of the frame.
// Times are seconds on a monotonic clock, passed in so that the pacing can be checked by tests.
class MgSdlFramePacer {
public:
    // rate in frames per second; below 1 (not reported) counts as 60.
    explicit MgSdlFramePacer(float rate = 60.0f) { SetRate(rate); }
    void SetRate(float rate);
    float Rate() const { return _rate; }

    // Called once a frame after presenting it; returns how long to sleep before the next one.
    // A frame that ran late does not make the following ones hurry to catch up.
    double SleepAfterFrame(double now);

private:
    float _rate = 60.0f;
    double _period = 1.0 / 60.0;
    double _nextFrame = -1.0;
};
