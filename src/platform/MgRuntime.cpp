/*
 * Turns the backend's time and input into one step of the game and paints only when the picture
 * has changed. Each frame feeds the next: the stillness judged at the end of Frame() decides
 * whether the next call may block for input at its start. Of the two recorded pictures, _previous
 * is the last one built and tells whether anything moved, while _drawn is the last one presented
 * and tells whether to paint.
 */
#include "platform/MgRuntime.h"

#include <cmath>

#include "events/MgEvent.h"
#include "platform/MgApplication.h"
#include "platform/MgBackKey.h"
#include "platform/MgBackend.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgTime.h"

// The members, the scene among them, are built before this body runs, so their constructors cannot
// count on the clock reset or the current backend set here.
MgRuntime::MgRuntime(MgBackend& backend) : _backend(backend) {
    MgTime::Reset();
    MgBackKey::Set(false);
    MgKeys::Clear();
    MgApplication::ClearQuit();
    MgBackend::SetCurrent(&backend);
    MgScreen::Set(backend.Screen());
    _events.reserve(64);
    _injected.reserve(64);
}

MgRuntime::~MgRuntime() {
    // The scene goes first (it is the last member), while sequences and tweens can still be
    // stopped by the views that go with it.
    if (!_drawing) _backend.SetDrawOnDemand({});
    // A runtime built later on another backend has put its own in place, which must stay.
    if (MgBackend::Current() == &_backend) MgBackend::SetCurrent(nullptr);
}

void MgRuntime::SetDrawing(bool drawing) {
    _drawing = drawing;
    if (drawing)
        _backend.SetDrawOnDemand({});
    else
        _backend.SetDrawOnDemand([this] { DrawNow(); });
}

void MgRuntime::Frame(std::optional<double> dt) {
    // Clock.
    double step = 0.0;
    // The first frame steps by zero even when `dt` is given: at scale 1, RunFor(1.0, 0.5) on a new
    // runtime takes three frames, ending at 0, 0.5 and 1.0.
    if (!_firstFrame) {
        // The wake-up is in game time; the clock waits for it in its own seconds.
        const double scale = MgTime::Scale();
        const double wake = _sequencer.NextWakeTime();
        // With the wake-up at 12, game time at 10 and scale 0.5, this gives 2 / 0.5 = 4 clock
        // seconds. At scale 0 game time stands still, so the wake-up sets no limit.
        const double untilWake = std::isfinite(wake) && scale > 0.0
                                     ? std::max(0.0, wake - MgTime::TimeExact()) / scale
                                     : std::numeric_limits<double>::infinity();
        if (_still) _backend.WaitForInput(untilWake);
        const double paced = _backend.NextFrameDelta(untilWake);
        step = (dt ? *dt : paced) * scale;
        // Negated so that NaN, which fails the comparison, becomes zero as well.
        if (!(step >= 0.0)) step = 0.0;
    }
    _firstFrame = false;
    MgTime::Advance(step);
    MgScreen::Set(_backend.Screen());
    _layOutOnScreenChange();
    if (MgApplication::TargetFrameRate() != _targetFrameRate) {
        _targetFrameRate = MgApplication::TargetFrameRate();
        _backend.SetTargetFrameRate(_targetFrameRate);
    }

    // Input.
    _handleInput();

    // Tweens, then the sequences that are due.
    _tweens.Update(step);
    _sequencer.ResumeDue();

    // Every-frame views.
    _scene.Update();

    // End of frame.
    _scene.EndOfFrame();
    _sequencer.ResumeEndOfFrame();
    _scene.SortQueued();
    _scene.FlushDestroyed();

    // Drawing.
    bool moved = !_events.empty() || _tweens.RunningCount() > 0 || _frameRequested;
    _frameRequested = false;
    if (_drawing) {
        _drawList.Build(_scene.Root());
        if (!_previous.Matches(_drawList)) {
            moved = true;
            _previous.Record(_drawList);
        }
        const bool lost = _backend.TakeRedrawRequest();
        // While the window is hidden _drawn stays behind, so a change made meanwhile is painted
        // once it shows again.
        if (_backend.Showing() && (lost || !_drawn.Matches(_drawList))) {
            _backend.Render(_drawList);
            _backend.Present();
            _drawn.Record(_drawList);
            ++_drawCount;
        }
    }
    // Without drawing nothing tells a still picture from a moving one.
    _still = _drawing && !moved;

    // Handler lists retired during the frame.
    MgEventReclaim();
}

void MgRuntime::DrawNow() {
    _drawList.Build(_scene.Root());
    _backend.Render(_drawList);
    _backend.Present();
    _drawn.Record(_drawList);
    // Recorded in both, so that an unchanged scene matches each of them at the next Frame().
    _previous.Record(_drawList);
    ++_drawCount;
}

void MgRuntime::_handleInput() {
    _events.clear();
    _backend.PollInput(_events);
    if (_inputFilter)
        std::erase_if(_events, [this](const MgInputEvent& e) { return !_inputFilter(e); });
    _events.insert(_events.end(), _injected.begin(), _injected.end());
    // Emptied before the dispatch, so what a handler injects waits for the next frame.
    _injected.clear();
    bool back = false;
    MgKeys::Clear();
    for (const MgInputEvent& e : _events) {
        switch (e.type) {
            case MgInputEvent::Types::Back:
                back = true;
                break;
            case MgInputEvent::Types::Key:
                MgKeys::Press(e.key);
                break;
            case MgInputEvent::Types::Wheel:
                MgKeys::Wheel(static_cast<int>(e.y));
                break;
            case MgInputEvent::Types::Quit:
                MgApplication::Quit();
                break;
            default:
                _router.Dispatch(_scene.Root(), e);
                break;
        }
    }
    MgBackKey::Set(back);
}

void MgRuntime::RunFor(double seconds, double step) {
    const double end = MgTime::TimeExact() + seconds;
    // The tolerance absorbs rounding: steps of 1/60 may add up to just under the target, which
    // would otherwise cost one more frame.
    while (MgTime::TimeExact() + 1e-9 < end)
        Frame(step);
}

void MgRuntime::_layOutOnScreenChange() {
    const float canvasHeight = MgScreen::CanvasHeight();
    const MgRect safeArea = MgScreen::SafeArea();
    if (canvasHeight == _laidOutCanvasHeight && safeArea == _laidOutSafeArea) return;
    _laidOutCanvasHeight = canvasHeight;
    _laidOutSafeArea = safeArea;
    _scene.Root().ApplyLayout();
}
