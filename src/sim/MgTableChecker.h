#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/MgConst.h"
#include "engine/MgGameContextTypes.h"
#include "engine/MgPlayer.h"

class MgGameContext;
class MgMeter;

// Verifies, after every engine call of a driven table, what must hold whatever the cards: each
// of the 51 cards lies in exactly one place, placeholders only in hands, every seat's score is
// current, credits only change hands (apart from refills and level-ups), every game ends within
// its 20 turns with a Result, and no call the table makes is ignored by the engine. While it
// lives the context compares its lists with the rules kernel after every step (its check
// mode), and every difference is a violation too.
class MgTableChecker {
public:
    struct Violation {
        std::uint64_t seed = 0;
        std::int64_t game = 0;  // counted from 0 in the run, by the games dealt
        // The games the run had asked for when it was found: a run of that many games with the
        // same seed meets it again. A game's deal may come with the answer to the result before.
        std::int64_t gamesAsked = 0;
        int turn = 0;
        std::string call;
        std::string what;
    };

    static constexpr std::size_t NumKept = 8;

    MgTableChecker(MgGameContext& context, const MgMeter& meter);
    ~MgTableChecker();
    MgTableChecker(const MgTableChecker&) = delete;
    MgTableChecker& operator=(const MgTableChecker&) = delete;

    // The seed that reproduces the run, printed with each violation.
    void SetSeed(std::uint64_t seed) { _seed = seed; }
    // How many games the driver has asked the table for, the one being played included. Once
    // told, the checker judges only those: the answer to a result may deal the next game at
    // once, and a run that stops there has not left that game unfinished.
    void SetGamesAsked(std::int64_t games) { _gamesAsked = games; }
    // Checks the state the engine is left in by the call just made. The name is only reported.
    void AfterCall(const char* call);
    // For a table driven by its views, where a call's state is whole only once the view that
    // made it goes on: the call just made is checked at the next call, or at Settle() before the
    // next frame for the last call of a frame.
    void Called(const char* call) {
        Settle();
        _pendingCall = call;
    }
    void Settle() {
        if (_pendingCall != nullptr) AfterCall(_pendingCall);
        _pendingCall = nullptr;
    }
    // The run is over: a game asked for and still running never reached its Result.
    void Finish();

    std::int64_t NumViolations() const { return _numViolations; }
    // The first few, in the order found.
    const std::vector<Violation>& Violations() const { return _violations; }
    std::int64_t NumChecks() const { return _numChecks; }
    std::int64_t NumGames() const { return _games; }

private:
    void _onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&);
    void _onTurnStarted(const void*, int playerIndex, int turn);
    void _onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int);
    void _onLevelUp(const void*, int);
    void _onSyncCredits(const void*, float delay);

    void _report(const char* call, std::string what);
    bool _mark(const int* cards, std::size_t n, int where);
    // False when a pile holds what is no card at all.
    bool _checkCards(const char* call);
    void _checkFloor(const char* call);
    void _checkScores(const char* call);
    void _checkCredits(const char* call);
    void _checkGame(const char* call);

    MgGameContext& _game;
    const MgGameContext& _context;
    const MgMeter& _meter;
    int _mirrorWas = 0;  // the context's mirror before the checker set it to check
    std::int64_t _mirrorViolations = 0;
    std::uint64_t _seed = 0;

    // What happened inside the call being checked, from the events it emitted.
    bool _dealt = false;
    bool _resulted = false;
    bool _leveledUp = false;
    bool _refilled = false;
    int _badTurn = -1;

    bool _everDealt = false;
    bool _gameRunning = false;
    std::int64_t _games = 0;
    std::int64_t _gamesAsked = -1;  // not told: every game dealt is judged
    std::int64_t _numChecks = 0;
    const char* _pendingCall = nullptr;
    int _ignoredCalls = 0;
    std::int64_t _credits = 0;
    std::int64_t _comCredits = 0;
    std::int64_t _initAmount = 0;

    std::int64_t _numViolations = 0;
    std::vector<Violation> _violations;

    // Scratch kept between calls, so that checking allocates nothing once warmed up.
    int _places[64] = {};
    int _badCard = 0;
    int _badWhere = 0;
    std::array<MgPlayer, 2> _fresh{MgPlayer(0), MgPlayer(1)};
    std::array<bool, 2> _freshValid{};
};
