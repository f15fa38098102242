/*
 * Watches a self-played run frame by frame and judges it at the end. Outermost engine calls go to
 * the checker and the counters as they are reported, while a flip or a sweep waits until it has
 * returned before the tally reads its outcome. BeforeFrame completes the checks of the frame
 * before, looks for a stall and injects the next input; Finish makes the last checks, prints the
 * summary and gives the exit status.
 */
#include "app/MgAutoplayRun.h"

#include <cstdio>
#include <cstring>

#include "engine/MgGameContext.h"
#include "platform/MgInputEvent.h"
#include "platform/MgRuntime.h"
#include "progress/MgMeter.h"
#include "sim/MgEngines.h"
#include "sim/MgSimSummary.h"
#include "sim/MgTableChecker.h"
#include "sim/MgTableTally.h"
#include "subgame/MgSubGameContext.h"

MgAutoplayRun::MgAutoplayRun(MgEngines& engines, std::int64_t games, std::uint64_t seed)
    : _game(engines.game),
      _duel(engines.subGame),
      _meter(engines.meter),
      _games(games),
      _seed(seed) {
    // With no games asked for, nothing is checked or tallied: the null _checker leaves BeforeFrame
    // only the input to inject and makes Finish return 0.
    if (_games == 0) return;
    _checker = std::make_unique<MgTableChecker>(_game, _meter);
    _checker->SetSeed(seed);
    _tally = std::make_unique<MgTableTally>(_game);
    MgEngineCalls::Called += Calls::Delegator::Bind<&MgAutoplayRun::_onCalled>(this);
    MgGameEvent::AdFullScreenContentClosed +=
        AdsClosed::Delegator::Bind<&MgAutoplayRun::_onAdClosed>(this);
}

MgAutoplayRun::~MgAutoplayRun() {
    if (_games == 0) return;
    MgEngineCalls::Called -= Calls::Delegator::Bind<&MgAutoplayRun::_onCalled>(this);
    MgGameEvent::AdFullScreenContentClosed -=
        AdsClosed::Delegator::Bind<&MgAutoplayRun::_onAdClosed>(this);
}

// The run's own count of results: the meter's counter stops at its top and would never reach
// the games asked for from a record that is there already.
std::int64_t MgAutoplayRun::_played() const {
    return _tally->Counters().games;
}

// Clearing the pending name makes a second call do nothing, so one flip is tallied once however
// many callers settle it. The name is kept as a bare pointer, so its text must stay valid until
// then.
void MgAutoplayRun::_settleAnswer() {
    if (_pendingAnswer == nullptr) return;
    if (std::strcmp(_pendingAnswer, "OpenTopCard") == 0) _tally->Flipped(_game.LastFlip());
    if (std::strcmp(_pendingAnswer, "CheckSseul") == 0 && _game.LastSweep()) _tally->Swept();
    _pendingAnswer = nullptr;
}

void MgAutoplayRun::_onCalled(const void*, const char* name, MgEngineCalls::Args args) {
    // A flip or a sweep check has returned by the time the next call comes.
    _settleAnswer();
    // The duel's end asks for the next game from inside its own call.
    if (std::strcmp(name, "NewGame") == 0 && _played() >= _games) _answered = true;
    // An inner call stops here, unchecked and uncounted. The NewGame test has to come before this,
    // or a duel's request for the next game would be missed.
    if (MgEngineCalls::Nested()) return;
    _checker->Called(name);
    _called = true;
    ++_calls;
    if (std::strcmp(name, "OpenTopCard") == 0 || std::strcmp(name, "CheckSseul") == 0)
        _pendingAnswer = name;
    else if (std::strcmp(name, "DoubleUp") == 0)
        _tally->DoubleUpTaken();
    else if (std::strcmp(name, "Mung2Pee") == 0 && !args.empty())
        _tally->Mung2PeeAnswered(args[0] != 0);
    else if (std::strcmp(name, "ChongtongFinish") == 0)
        _tally->ChongtongFinished();
    else if (std::strcmp(name, "JackpotRewarded") == 0 ||
             std::strcmp(name, "BankruptcyRewarded") == 0)
        ++_rewards;
}

// The main game's and the duel's alike.
int MgAutoplayRun::_ignored() const {
    return _game.NumIgnoredCalls() + _duel.NumIgnoredCalls();
}

void MgAutoplayRun::BeforeFrame(MgRuntime& runtime, double now) {
    if (_checker) {
        _settleAnswer();
        _checker->Settle();
        // With 4 games played the fifth is under way, so a violation found now needs 5 games to
        // show again.
        _checker->SetGamesAsked(_played() + 1);
        // After a last call at 10 s the run is still alive at 130 s and stalled just past it, as
        // the comparison is strict; _stalled is never cleared.
        if (_called) _lastCallTime = now;
        _called = false;
        if (now - _lastCallTime > StallSeconds) _stalled = true;
    }
    if (const auto input = _player.NextInput(_game, runtime.Root())) runtime.Inject(*input);
}

int MgAutoplayRun::Finish(bool json) {
    if (!_checker) return 0;
    _settleAnswer();
    _checker->Settle();
    _checker->SetGamesAsked(_played());
    _checker->Finish();
    for (const auto& v : _checker->Violations())
        std::fprintf(stderr,
                     "violation: game %lld, turn %d, after %s: %s\n"
                     "  reproduce: matgo --headless --autoplay --games %lld --seed %llu\n",
                     static_cast<long long>(v.game), v.turn, v.call.c_str(), v.what.c_str(),
                     static_cast<long long>(v.gamesAsked), static_cast<unsigned long long>(v.seed));
    MgSimSummary summary;
    summary.counters = _tally->Counters();
    summary.counters.engineCalls = _calls;
    summary.counters.stalls = _stalled ? 1 : 0;
    summary.standing = MgSimSummary::Standing::Of(_meter);
    summary.seed = _seed;
    // Real time since construction, whereas the stall limit is measured on the now given to
    // BeforeFrame.
    summary.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    summary.violations = _checker->NumViolations();
    summary.checked = true;
    MgSimSummary::Views views;
    views.engineCalls = _calls;
    views.ignoredCalls = _ignored();
    views.adsClosed = _adsClosed;
    views.rewards = _rewards;
    views.stalled = _stalled;
    views.stallSeconds = StallSeconds;
    summary.views = views;
    std::printf("seed            %llu\n", static_cast<unsigned long long>(_seed));
    summary.Print(stdout);
    if (json) std::printf("%s\n", summary.Json().c_str());
    // Ignored calls fail the run even without a violation, and so does ending early: 9 games
    // played of 10 gives 1.
    return summary.violations == 0 && views.ignoredCalls == 0 && !_stalled && _played() >= _games
               ? 0
               : 1;
}
