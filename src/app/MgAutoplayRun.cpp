/*
 * Plays the game through its views with generated input, checks the table as it goes and sums the
 * run up as text, JSON and an exit code. Event handlers keep the tallies between frames;
 * BeforeFrame, called ahead of each frame, lets the checker settle, watches for a stall and
 * injects the next input; Finish closes the checker and reports. With zero games asked there is no
 * checker and no subscription: input is still injected, but nothing is counted and Finish returns
 * 0 without printing.
 */
#include "app/MgAutoplayRun.h"

#include <cstdio>
#include <cstring>

#include "engine/MgGameContext.h"
#include "platform/MgInputEvent.h"
#include "platform/MgRuntime.h"
#include "progress/MgMeter.h"
#include "sim/MgTableChecker.h"
#include "subgame/MgSubGameContext.h"

MgAutoplayRun::MgAutoplayRun(MgGameContext& game, MgMeter& meter, std::int64_t games,
                             std::uint64_t seed)
    : _game(game), _meter(meter), _games(games), _seed(seed), _gamesAtStart(meter.GamesPlayed()) {
    // The destructor repeats this test, so that it removes just what was added here.
    if (_games == 0) return;
    // Made ahead of the subscriptions, because _onCalled uses it without a null test. The seed is
    // only handed on and printed here; no random stream is started with it.
    _checker = std::make_unique<MgTableChecker>(game, meter);
    _checker->SetSeed(seed);
    MgEngineCalls::Called += Calls::Delegator::Bind<&MgAutoplayRun::_onCalled>(this);
    MgGameEvent::Result += Results::Delegator::Bind<&MgAutoplayRun::_onResult>(this);
    MgGameEvent::SubGameResult +=
        DuelResults::Delegator::Bind<&MgAutoplayRun::_onSubGameResult>(this);
    MgGameEvent::Ad += Ads::Delegator::Bind<&MgAutoplayRun::_onAd>(this);
    MgGameEvent::AdFullScreenContentClosed +=
        AdsClosed::Delegator::Bind<&MgAutoplayRun::_onAdClosed>(this);
}

MgAutoplayRun::~MgAutoplayRun() {
    if (_games == 0) return;
    MgEngineCalls::Called -= Calls::Delegator::Bind<&MgAutoplayRun::_onCalled>(this);
    MgGameEvent::Result -= Results::Delegator::Bind<&MgAutoplayRun::_onResult>(this);
    MgGameEvent::SubGameResult -=
        DuelResults::Delegator::Bind<&MgAutoplayRun::_onSubGameResult>(this);
    MgGameEvent::Ad -= Ads::Delegator::Bind<&MgAutoplayRun::_onAd>(this);
    MgGameEvent::AdFullScreenContentClosed -=
        AdsClosed::Delegator::Bind<&MgAutoplayRun::_onAdClosed>(this);
}

// Games finished in this run alone: a meter that began at 40 and now shows 43 gives 3.
std::int64_t MgAutoplayRun::_played() const {
    return _meter.GamesPlayed() - _gamesAtStart;
}

void MgAutoplayRun::_onCalled(const void*, const char* name, MgEngineCalls::Args) {
    // The duel's end asks for the next game from inside its own call.
    if (std::strcmp(name, "NewGame") == 0 && _played() >= _games) _answered = true;
    // Only outermost calls are checked and counted. The NewGame test stands above this return
    // because that call can come nested, and the end of the run would otherwise be missed.
    if (MgEngineCalls::Nested()) return;
    _checker->Called(name);
    // No clock reaches this handler, so the flag waits for the next BeforeFrame, which has the
    // time.
    _called = true;
    ++_calls;
    if (std::strcmp(name, "DoubleUp") == 0) ++_doubleUps;
    if (std::strcmp(name, "JackpotRewarded") == 0 || std::strcmp(name, "BankruptcyRewarded") == 0)
        ++_rewards;
}

void MgAutoplayRun::_onSubGameResult(const void*, MgSubGameResultTypes type, std::int64_t) {
    using R = MgSubGameResultTypes;
    // Results are counted, not duels: a Draw followed by a Win adds one to _duelsAgain and one to
    // _duelsWon.
    switch (type) {
        case R::Win:
        case R::WinAmhaeng:
        case R::WinThangJab:
            ++_duelsWon;
            break;
        case R::Lose:
        case R::LoseAmhaeng:
        case R::LoseThangJab:
            ++_duelsLost;
            break;
        case R::Draw:
        case R::Rematch94:
        case R::RematchM94:
            ++_duelsAgain;
            break;
    }
}

// The main game's and the duel's alike.
int MgAutoplayRun::_ignored() const {
    // Null when there is no duel context, which then adds nothing.
    const auto* duel = MgSubGameContext::Instance;
    return _game.NumIgnoredCalls() + (duel != nullptr ? duel->NumIgnoredCalls() : 0);
}

void MgAutoplayRun::_onResult(const void*, MgGameResultTypes, int winner, const MgPlayer&, int) {
    using End = MgGameContext::EndTypes;
    // Tested ahead of the winner, so that a drawn or void game is not booked as won or lost by
    // whatever index came with it.
    if (_game.EndType() == End::Nagari || _game.EndType() == End::Void)
        ++_draws;
    else if (winner == 0)
        ++_wins;
    else
        ++_losses;
}

void MgAutoplayRun::BeforeFrame(MgRuntime& runtime, double now) {
    if (_checker) {
        _checker->Settle();
        // The game under way is counted in: with two finished, a violation met now belongs to a
        // run of 3 games.
        _checker->SetGamesAsked(_played() + 1);
        // The last frame's call moves the time forward before the wait is measured. _stalled is
        // not cleared here again, so a single long wait marks the whole run.
        if (_called) _lastCallTime = now;
        _called = false;
        if (now - _lastCallTime > StallSeconds) _stalled = true;
    }
    if (const auto input = _player.NextInput(_game, runtime.Root())) runtime.Inject(*input);
}

int MgAutoplayRun::Finish(bool json) {
    if (!_checker) return 0;
    _checker->Settle();
    // No game under way is added this time: after three finished games this passes 3, where
    // BeforeFrame would pass 4.
    _checker->SetGamesAsked(_played());
    _checker->Finish();
    // Read only after the checker's Finish, so that what it finds at the end is listed too. These
    // lines go to stderr and leave stdout to the report.
    for (const auto& v : _checker->Violations())
        std::fprintf(stderr,
                     "violation: game %lld, turn %d, after %s: %s\n"
                     "  reproduce: matgo --headless --autoplay --games %lld --seed %llu\n",
                     static_cast<long long>(v.game), v.turn, v.call.c_str(), v.what.c_str(),
                     static_cast<long long>(v.gamesAsked), static_cast<unsigned long long>(v.seed));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    const long long played = _played();
    const long long violations = _checker->NumViolations();
    const int ignored = _ignored();
    std::printf("seed            %llu\n", static_cast<unsigned long long>(_seed));
    std::printf("games           %lld played to their result through the views\n", played);
    std::printf("seat 0          %lld won, %lld lost, %lld drawn or void\n",
                static_cast<long long>(_wins), static_cast<long long>(_losses),
                static_cast<long long>(_draws));
    std::printf("level reached   %d; seat 0 holds %lld credits, the computer %lld credits\n",
                _meter.Level(), static_cast<long long>(_meter.Credits()),
                static_cast<long long>(_meter.ComCredits()));
    std::printf("double-ups      %lld duels taken: %lld won, %lld lost, %lld dealt again\n",
                static_cast<long long>(_doubleUps), static_cast<long long>(_duelsWon),
                static_cast<long long>(_duelsLost), static_cast<long long>(_duelsAgain));
    std::printf("advertisements  %lld asked for, %lld shown and closed, %lld rewards earned\n",
                static_cast<long long>(_ads), static_cast<long long>(_adsClosed),
                static_cast<long long>(_rewards));
    std::printf("engine calls    %lld made by the views, %d of them ignored by the engines\n",
                static_cast<long long>(_calls), ignored);
    std::printf("seconds         %.3f of play (wall clock)\n", seconds);
    std::printf("games/second    %.1f\n",
                seconds > 0 ? static_cast<double>(played) / seconds : 0.0);
    if (_stalled)
        std::printf("stalls          game %lld waited %.0f s of game time for a call\n", played,
                    StallSeconds);
    std::printf("violations      %lld of the table's invariants\n", violations);
    // The seed is written as a number and as a string, since readers that hold numbers as doubles
    // lose exactness above 2^53. "games" is this run's count and "games_played" the meter's total;
    // "stalls" is a 0 or 1 flag.
    if (json)
        std::printf(
            "{\"games\":%lld,\"seconds\":%.6f,\"games_per_second\":%.1f,\"violations\":%lld,"
            "\"checked\":true,\"seed\":%llu,\"seed_string\":\"%llu\",\"wins\":%lld,"
            "\"losses\":%lld,\"draws\":%lld,\"level\":%d,\"credits\":%lld,\"com_credits\":%lld,"
            "\"games_played\":%d,\"double_ups\":%lld,\"duels_won\":%lld,\"duels_lost\":%lld,"
            "\"duels_again\":%lld,\"ads\":%lld,\"ads_closed\":%lld,\"rewards\":%lld,"
            "\"stalls\":%d,\"engine_calls\":%lld,\"ignored_calls\":%d}\n",
            played, seconds, seconds > 0 ? static_cast<double>(played) / seconds : 0.0, violations,
            static_cast<unsigned long long>(_seed), static_cast<unsigned long long>(_seed),
            static_cast<long long>(_wins), static_cast<long long>(_losses),
            static_cast<long long>(_draws), _meter.Level(),
            static_cast<long long>(_meter.Credits()), static_cast<long long>(_meter.ComCredits()),
            _meter.GamesPlayed(), static_cast<long long>(_doubleUps),
            static_cast<long long>(_duelsWon), static_cast<long long>(_duelsLost),
            static_cast<long long>(_duelsAgain), static_cast<long long>(_ads),
            static_cast<long long>(_adsClosed), static_cast<long long>(_rewards), _stalled ? 1 : 0,
            static_cast<long long>(_calls), ignored);
    // Every condition must hold for exit code 0: a run that ends after 99 of 100 games gives 1
    // even with no violation, while an extra game does no harm.
    return violations == 0 && ignored == 0 && !_stalled && played >= _games ? 0 : 1;
}
