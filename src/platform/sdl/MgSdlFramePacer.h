#pragma once

// Keeps frames at the display's rate. With vsync the present call already waits for the display
// and the pacer only checks that it really does: a driver can promise vsync and not keep it (a
// virtual X server, some compositors), and once frames come much faster than the rate the pacer
// stops trusting it for good and sleeps off the rest of each frame itself. Without vsync it always
// sleeps. Times are seconds on a monotonic clock, passed in so that tests can check the pacing.
class MgSdlFramePacer {
public:
    // rate in frames per second; below 1 (not reported) counts as 60.
    explicit MgSdlFramePacer(float rate = 60.0f) { SetRate(rate); }
    void SetRate(float rate);
    float Rate() const { return _rate; }
    // Whether presenting waits for the display at this rate.
    void SetVsync(bool vsync);
    bool TrustsVsync() const { return _vsync; }

    // Called once a frame after presenting it; returns how long to sleep before the next one.
    // A frame that ran late does not make the following ones hurry to catch up.
    double SleepAfterFrame(double now);
    // The same after a frame that was not presented (nothing changed, or the window is hidden):
    // presenting did not wait, so the rest of the frame is slept off whatever vsync does.
    double SleepAfterUnshownFrame(double now);

private:
    static constexpr int kFramesToJudge = 30;

    // Sleeps until the next frame of the schedule kept in _nextFrame.
    double _sleepOnSchedule(double now);

    float _rate = 60.0f;
    double _period = 1.0 / 60.0;
    double _nextFrame = -1.0;
    bool _vsync = false;
    double _judgeStart = -1.0;
    int _judgedFrames = 0;
};
