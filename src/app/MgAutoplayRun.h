#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/MgAutoplayKeys.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "sim/MgComputerRulesPolicy.h"

class MgEngines;
class MgGameContext;
class MgMeter;
class MgRuntime;
class MgSubGameContext;
class MgTableChecker;
class MgTableTally;

// `matgo --autoplay`: seat 0 played on screen by the computer's rules as `matgo-sim` plays it
// (the same policy, so the double-up now and then), every advertisement watched and closed. With
// a number of games, the run also checks the table's invariants after every engine call the
// views make, as `matgo-sim --check` does, says when the games are played or one stalled, and
// prints matgo-sim's summary of them with the views' own figures.
class MgAutoplayRun {
public:
    // A game in which no engine call comes for this long (game time) has stalled.
    static constexpr double StallSeconds = 120.0;

    // On the engines the bootstrap built.
    MgAutoplayRun(MgEngines& engines, std::int64_t games, std::uint64_t seed);
    ~MgAutoplayRun();
    MgAutoplayRun(const MgAutoplayRun&) = delete;
    MgAutoplayRun& operator=(const MgAutoplayRun&) = delete;

    // Before each frame: checks the last call of the frame before and presses seat 0's key.
    void BeforeFrame(MgRuntime& runtime, double now);
    // The games asked for are played and the last one answered (its duel too, if one was taken:
    // the next game is asked for, as `matgo-sim` ends a run), or one stalled.
    bool Over() const { return _stalled || (_games > 0 && _played() >= _games && _answered); }
    // Prints the summary (and its JSON line); the exit status: 1 when a check failed or a game
    // stalled.
    int Finish(bool json);

private:
    using Calls = decltype(MgEngineCalls::Called);
    using AdsClosed = decltype(MgGameEvent::AdFullScreenContentClosed);
    void _onCalled(const void*, const char* name, MgEngineCalls::Args args);
    void _onAdClosed(const void*, MgGameEvent::Text) { ++_adsClosed; }
    // Tells the tally what the views' last call answered, once it has returned.
    void _settleAnswer();
    int _ignored() const;
    std::int64_t _played() const;

    MgGameContext& _game;
    MgSubGameContext& _duel;
    MgMeter& _meter;
    std::int64_t _games;
    std::uint64_t _seed;
    MgComputerRulesPolicy _policy;
    MgAutoplayKeys _player{_policy};
    std::unique_ptr<MgTableChecker> _checker;
    std::unique_ptr<MgTableTally> _tally;
    // The views' call whose answer the tally still wants (a flip, a sweep), or none.
    const char* _pendingAnswer = nullptr;
    bool _called = false;
    double _lastCallTime = 0.0;
    bool _stalled = false;
    bool _answered = false;
    std::int64_t _calls = 0;
    std::int64_t _adsClosed = 0, _rewards = 0;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};
