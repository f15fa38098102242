#include "platform/sdl/MgSdlFramePacer.h"

#include <cmath>

void MgSdlFramePacer::SetRate(float rate) {
    _rate = std::isfinite(rate) && rate >= 1.0f ? rate : 60.0f;
    _period = 1.0 / _rate;
    _judgeStart = -1.0;
}

void MgSdlFramePacer::SetVsync(bool vsync) {
    _vsync = vsync;
    _judgeStart = -1.0;
}

double MgSdlFramePacer::SleepAfterFrame(double now) {
    if (_vsync) {
        if (_judgeStart < 0.0 || now < _judgeStart) {
            _judgeStart = now;
            _judgedFrames = 0;
        } else if (++_judgedFrames == kFramesToJudge) {
            // Frames at twice the rate or faster: presenting does not wait after all.
            if (now - _judgeStart < 0.5 * kFramesToJudge * _period) _vsync = false;
            _judgeStart = now;
            _judgedFrames = 0;
        }
        // Presenting returned at the display's beat: a frame that is not presented keeps it.
        _nextFrame = now;
        if (_vsync) return 0.0;
    }
    return _sleepOnSchedule(now);
}

double MgSdlFramePacer::SleepAfterUnshownFrame(double now) {
    // Such frames say nothing about whether presenting waits.
    _judgeStart = -1.0;
    return _sleepOnSchedule(now);
}

double MgSdlFramePacer::_sleepOnSchedule(double now) {
    if (_nextFrame < 0.0) _nextFrame = now;
    _nextFrame += _period;
    const double sleep = _nextFrame - now;
    if (sleep <= 0.0) {
        // Late (a stall, a dragged window): start a fresh schedule from now.
        _nextFrame = now;
        return 0.0;
    }
    if (sleep > _period) {
        // The clock went backwards or the rate changed: never sleep more than one frame.
        _nextFrame = now + _period;
        return _period;
    }
    return sleep;
}
