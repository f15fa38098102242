#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgAutoPlayer.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgComputerRulesPolicy.h"
#include "sim/MgEngines.h"
#include "sim/MgTableCounters.h"
#include "sim/MgTableTally.h"

class MgKeyValueStore;

// The game without a screen: the engine, the duel, the meter and the computer opponent, driven
// in the order in which the table's animations report to the engine, with no waits. The user's
// decisions come from a policy. Every engine call the table makes is reported to a hook, so that
// a checker can inspect the state after each.
class MgHeadlessTable {
public:
    struct Options {
        // Keep the records through MgRecovery, as the game does: in `store`, or in a store in
        // memory when none is given. Without records nothing is encrypted or written.
        bool keepRecords = true;
        MgKeyValueStore* store = nullptr;
    };

    // The hook's argument is the name of the engine call just made ("PickCard", "TakeCards",
    // "SubGame.ShowResult", ...).
    using CallHook = std::function<void(const char* call)>;

    // The engine call just made, with its arguments and what it answered (a card, a flag, a
    // count; a flip's answer is its card, labels and taken count packed in the first word and
    // its payment in the second). Unused words are 0.
    struct Call {
        const char* name = "";
        std::array<std::int64_t, 2> args{};
        std::array<std::int64_t, 2> results{};
    };

    // With no policy, seat 0 plays by the computer's rules.
    MgHeadlessTable();
    explicit MgHeadlessTable(Options options, MgTablePolicy* policy = nullptr);
    ~MgHeadlessTable();
    MgHeadlessTable(const MgHeadlessTable&) = delete;
    MgHeadlessTable& operator=(const MgHeadlessTable&) = delete;

    // Plays until the next game's result has been answered (the result dialog confirmed, or
    // the double-up duel finished). False when the table stalled instead.
    bool PlayGame();
    // Plays n games; returns how many ended properly.
    std::int64_t PlayGames(std::int64_t n);

    void SetCallHook(CallHook hook) { _hook = std::move(hook); }
    // How strongly the computer (seat 1) plays its hand cards.
    void SetOpponentLevel(MgOpponentLevels level) { _computer.SetLevel(level); }
    void SetPolicy(MgTablePolicy* policy) {
        _policy = policy != nullptr ? policy : &_defaultPolicy;
    }

    MgGameContext& Context() { return _context; }
    const MgGameContext& Context() const { return _context; }
    MgSubGameContext& SubGame() { return _subGame; }
    MgMeter& Meter() { return _meter; }
    const MgMeter& Meter() const { return _meter; }
    MgRecovery* Recovery() { return _engines.recovery ? &*_engines.recovery : nullptr; }
    // Where the records are kept; none when the table keeps no records.
    MgKeyValueStore* Store() const { return _store; }
    // The call the hook is hearing; kept only while a hook is set.
    const Call& LastCall() const { return _lastCall; }
    const MgTableCounters& Counters() const { return _tally.Counters(); }
    void ResetCounters() { _tally.Counters() = {}; }

private:
    enum class Step {
        Deal,
        Turn,
        UserPick,
        WaveAnswer,
        WavePlay,
        ChongtongAnswer,
        Mung2PeeAnswer,
        GoStopAnswer,
        GoStopFinished,
        NewGame,
        JackpotAnswer,
        BankruptcyAnswer,
        ShowAd,
        ResultDialog,
        DuelDeal,
        DuelPick,
        DuelOpen,
        DuelResult,
    };
    struct Action {
        Step step;
        int a = 0;
        int b = 0;
    };

    bool _playGame();
    void _bindAll(bool on);
    void _push(Step step, int a = 0, int b = 0);
    void _run(const Action& action);
    void _called(const char* name, std::int64_t arg0 = 0, std::int64_t arg1 = 0,
                 std::int64_t result0 = 0, std::int64_t result1 = 0) {
        ++_tally.Counters().engineCalls;
        // Only a hook reads the last call; a run without one writes nothing.
        if (!_hook) [[likely]]
            return;
        _lastCall = Call{name, {arg0, arg1}, {result0, result1}};
        _hook(name);
    }

    // The table's sequences, without their waits.
    void _deal();
    void _turn(bool bonus);
    void _userPick();
    void _result();
    void _duelPick();
    void _duelOpen();
    void _duelResult(int result);

    // What the views and dialogs hear.
    void _onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&);
    void _onPickCard(const void*, const std::vector<int>& cards, bool bonus, bool skip,
                     MgConst::DisplayInfoTypes display);
    void _onTurnStarted(const void*, int playerIndex, int turn);
    void _onSelectCard(const void*, int l, int r);
    void _onChooseWave(const void*, int index, const std::vector<int>& cards);
    void _onShowWave(const void*, int index, const std::vector<int>& cards);
    void _onChooseChongtong(const void*, int cardIndex);
    void _onSelectMung2Pee(const void*, int numGoes);
    void _onSelectGoStop(const void*, int numGoes, std::int64_t expect, bool bankruptcy);
    void _onDisplayInfoGoStop(const void*, int n);
    void _onResult(const void*, MgGameResultTypes type, int winPlayerIndex, const MgPlayer& winner,
                   int numNagaries);
    void _onLevelUp(const void*, int level);
    void _onBankruptcy(const void*, std::int64_t basicAmount, std::int64_t initAmount);
    void _onDialogJackpot(const void*);
    void _onRequestReview(const void*);
    void _onAd(const void*, const std::string& name, float delay);
    void _onSubGameNewGame(const void*, const std::vector<int>&, const std::vector<int>&,
                           const std::vector<int>&);
    void _onSubGameTurnStarted(const void*);
    void _onSubGamePickCard(const void*, int index);
    void _onSubGameResult(const void*, MgSubGameResultTypes result, std::int64_t value);

    // The records' store (one in memory when none is given), then the engines on it, built
    // as the game builds them.
    std::unique_ptr<MgMemoryKeyValueStore> _ownStore;
    MgKeyValueStore* _store = nullptr;
    MgEngines _engines;
    MgGameContext& _context = _engines.game;
    MgSubGameContext& _subGame = _engines.subGame;
    MgMeter& _meter = _engines.meter;
    MgAutoPlayer _computer{1, &_context, MgSearchOpponent::Policy()};
    MgTableTally _tally{_context};

    MgComputerRulesPolicy _defaultPolicy;
    MgTablePolicy* _policy = &_defaultPolicy;
    CallHook _hook;
    Call _lastCall;

    // Steps waiting to run, first in first out; a small ring, since a report never leaves more
    // than a few behind.
    static constexpr std::size_t QueueSize = 64;
    std::array<Action, QueueSize> _queue{};
    std::size_t _head = 0;
    std::size_t _count = 0;
    bool _gameAnswered = false;
    int _selectL = -1;
    int _selectR = -1;
    std::vector<int> _lookAhead;
};
