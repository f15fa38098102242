/*
 * Turns the bar's clicks and the replay's game events into a few flags, and those flags into the
 * game clock's scale. The click and event handlers change the state, then call _applyClock(),
 * which asks Running() and Speed() for the scale; where the wording depends on the change, they
 * call _show() first. OnUpdate() applies the same scale again every frame, so the flags alone
 * decide the pace while the bar lives. Leaving is just a flag, read through LeaveAsked().
 */
#include "ui/MgUiReplayBar.h"

#include "core/MgUtils.h"
#include "platform/MgText.h"
#include "platform/MgTime.h"
#include "ui/MgUiSound.h"

void MgUiReplayBar::OnCreate() {
    Instance = this;
    MgGameEvent::TurnStarted += TurnStarted::Delegator::Bind<&MgUiReplayBar::_onTurnStarted>(this);
    MgGameEvent::Result += Result::Delegator::Bind<&MgUiReplayBar::_onResult>(this);
    _show();
    _applyClock();
}

void MgUiReplayBar::OnDestroy() {
    MgGameEvent::TurnStarted -= TurnStarted::Delegator::Bind<&MgUiReplayBar::_onTurnStarted>(this);
    MgGameEvent::Result -= Result::Delegator::Bind<&MgUiReplayBar::_onResult>(this);
    // The next scene's clock runs at the game's own pace.
    MgTime::SetScale(1.0);
    // Cleared only while it still points here, so another bar that has registered itself meanwhile
    // stays reachable.
    if (Instance == this) Instance = nullptr;
}

void MgUiReplayBar::OnUpdate() {
    _applyClock();
}

void MgUiReplayBar::OnClickPause() {
    if (_finished) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _paused = !_paused;
    // Pausing or resuming ends a step under way: a click during a step clears _paused, and the
    // replay then runs on past the next turn.
    _stepping = false;
    _show();
    _applyClock();
}

void MgUiReplayBar::OnClickStep() {
    if (_finished) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    // A step from a running replay first stops it, then shows the next play alone.
    _paused = true;
    _stepping = true;
    _show();
    _applyClock();
}

void MgUiReplayBar::OnClickSpeed() {
    MgUiSound::Fx(MgAudio::Types::Click);
    // Wraps round through the three indices: 0, 1, 2, then 0 again, so 4x is followed by 1x.
    _speed = (_speed + 1) % static_cast<int>(Speeds.size());
    _show();
    _applyClock();
}

void MgUiReplayBar::SetSpeed(int speed) {
    // _speed is an index, not the speed itself: SetSpeed(4) stores 2. The speed already chosen
    // makes no sound.
    for (std::size_t i = 0; i < Speeds.size(); ++i)
        if (Speeds[i] == speed && static_cast<int>(i) != _speed) {
            MgUiSound::Fx(MgAudio::Types::Click);
            _speed = static_cast<int>(i);
            _show();
            _applyClock();
        }
}

void MgUiReplayBar::OnClickLeave() {
    MgUiSound::Fx(MgAudio::Types::Click);
    _leave = true;
}

void MgUiReplayBar::_onTurnStarted(const void*, int, int) {
    ++_turns;
    // The play stepped to is over: the next one waits for the next step.
    if (_stepping) {
        _stepping = false;
        _applyClock();
    }
}

void MgUiReplayBar::_onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
    _finished = true;
    _stepping = false;
    _show();
    _applyClock();
}

void MgUiReplayBar::_show() {
    // The label names what a click would do. _paused stays true during a step, so it keeps the
    // play word then.
    if (pauseLabel != nullptr) pauseLabel->SetText((_paused ? playText : pauseText).View());
    if (speedLabel != nullptr) speedLabel->SetText(MgUtils::Format(speedFormat, Speed()));
}

void MgUiReplayBar::_applyClock() const {
    MgTime::SetScale(Running() ? static_cast<double>(Speed()) : 0.0);
}
