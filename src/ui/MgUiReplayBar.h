#pragma once

#include <array>
#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgView.h"

class MgNode;
class MgText;

// The controls of a replay, where the top bar's buttons stand in a game: play or pause, one
// play forward, the speed (1x, 2x, 4x) and the way out. It runs the replay's clock: game time
// stands still while paused, and runs at the chosen speed otherwise, so that the table's own
// animations are what is shown, faster or slower. A step runs the clock until the next turn
// starts (or the game ends) and pauses there: one play at a time. It never calls the engine;
// the replay's input plays the table.
class MgUiReplayBar : public MgView {
public:
    static inline MgUiReplayBar* Instance = nullptr;
    static constexpr std::array<int, 3> Speeds{1, 2, 4};

    // Scene values: the node that holds every control (the only place a replay takes the
    // player's taps), the pause button's label and its two words, the speed's label and its
    // format ("{0}x").
    MgNode* container = nullptr;
    MgText* pauseLabel = nullptr;
    MgText* speedLabel = nullptr;
    MgLocalText pauseText;
    MgLocalText playText;
    MgLocalText speedFormat;

    void OnClickPause();
    void OnClickStep();
    void OnClickSpeed();
    // One of Speeds; another number changes nothing.
    void SetSpeed(int speed);
    void OnClickLeave();

    bool Paused() const { return _paused; }
    // Whether the clock runs now: not paused, or stepping, or the game over.
    bool Running() const { return !_paused || _stepping || _finished; }
    bool Stepping() const { return _stepping; }
    int Speed() const { return Speeds[static_cast<std::size_t>(_speed)]; }
    // The replayed game ended (its result is shown); the clock runs on for the result's
    // animations, the controls but the way out do nothing more.
    bool Finished() const { return _finished; }
    // The player asked to leave the replay; the game's loop takes it.
    bool LeaveAsked() const { return _leave; }
    // The turns that have started since the replay began.
    int Turns() const { return _turns; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLanguageChanged() override { _show(); }

private:
    using TurnStarted = decltype(MgGameEvent::TurnStarted);
    using Result = decltype(MgGameEvent::Result);
    void _onTurnStarted(const void*, int seat, int turn);
    void _onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int);
    void _show();
    void _applyClock() const;

    bool _paused = false;
    bool _stepping = false;
    bool _finished = false;
    bool _leave = false;
    int _speed = 0;
    int _turns = 0;
};
