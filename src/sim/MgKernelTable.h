#pragma once

#include <cstdint>
#include <memory>

#include "engine/MgCardAttribs.h"
#include "engine/MgRulesKernel.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "sim/MgComputerRulesPolicy.h"
#include "sim/MgTableCounters.h"
#include "subgame/MgSubGameContext.h"

class MgKeyValueStore;
class MgMemoryKeyValueStore;
class MgRecovery;

// `matgo-sim`'s table on the rules kernel and the meter alone: the games of the headless table
// with seat 0 on the computer's rules, both seats at the normal level, with no game context, no
// events of the main game and no queue of reports. The same deals, the same decisions from the
// same random draws, each payment as it comes, the same gate between games (level-ups, refills,
// big games, advertisements, review requests), the same settlement and duels and the same saves
// of the record, so a seed gives the same figures; `matgo-sim --check` plays them through the
// game context and compares (tests/matgo-sim/same_games.sh).
class MgKernelTable {
public:
    struct Options {
        // Keep the records through MgRecovery, as the game does: in `store`, or in a store in
        // memory when none is given. Without records nothing is encrypted or written.
        bool keepRecords = true;
        MgKeyValueStore* store = nullptr;
    };

    MgKernelTable();
    explicit MgKernelTable(Options options);
    ~MgKernelTable();
    MgKernelTable(const MgKernelTable&) = delete;
    MgKernelTable& operator=(const MgKernelTable&) = delete;

    // Plays until the next game's result has been answered (the result dialog confirmed, or
    // the double-up duel finished), and asks for the game after it, as the headless table does.
    // Always true: the kernel cannot stall.
    bool PlayGame();

    MgMeter& Meter() { return _meter; }
    const MgMeter& Meter() const { return _meter; }
    MgRecovery* Recovery() { return _recovery.get(); }
    const MgRulesKernel& Kernel() const { return _kernel; }
    const MgTableCounters& Counters() const { return _counters; }

private:
    // What the game asked for last, and the table answers next.
    enum class Next { NewGame, Play, Bankruptcy, Jackpot, Ad, ResultDialog };
    // The gate's and the deal's, in the game context's terms.
    bool _runGate();
    void _newGame();
    void _deal();
    void _play();
    void _playTurns(bool picked, MgRulesKernel::Pick pick);
    MgRulesKernel::Pick _playCard(int card);
    void _turnStarted(bool& picked, MgRulesKernel::Pick& pick);
    void _payUser(int stakes);
    void _result();
    void _settle();
    void _resultDialog();
    void _duel(std::int64_t stake);
    std::int64_t _stake(int score, int factor) const;
    void _saveMeter();

    MgRulesKernel _kernel;
    MgSubGameContext _duelRules;
    MgMeter _meter;
    MgOption _option;
    std::unique_ptr<MgMemoryKeyValueStore> _ownStore;
    std::unique_ptr<MgRecovery> _recovery;
    MgComputerRulesPolicy _policy;
    MgTableCounters _counters;

    Next _next = Next::NewGame;
    bool _answered = false;
    // The context's figures between games.
    int _eventNTimes = 0;
    int _nagariNTimes = 0;
    std::int64_t _amountScore = 10;
    int _numPlays = 0;
    std::int64_t _initAmount = 1000;
    int _adId = -1;
    bool _jackpotRewardReady = false;
    bool _jackpotRewarded = false;
    bool _bankruptcyRewarded = false;
    std::int64_t _doubleUpStake = 0;
};
