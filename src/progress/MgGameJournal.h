#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MgConst.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "progress/MgGameRecord.h"

class MgJournalStore;

// Keeps every game: it listens to the match engine (the operations the table calls, as
// MgEngineCalls reports them, and the events the engine emits) and writes down how each game
// started and every decision of both seats, in order. After each decision the game in progress
// is written to the store (one small write), so that a game cut short by a closed window, a
// lost machine or a killed process can be taken up again at the next start (MgJournalReplay).
// A finished game waits for the meter's save at the end of the game, which MgRecovery makes
// through Commit: the game's row, the meter and the end of the game in progress go into the
// store in one transaction. A duel taken after a game is added to that game's row at the save
// that settles the duel. A write the store does not keep leaves the rows waiting for the next
// save, so nothing is lost while the game runs.
//
// One instance (Instance), made after the engines it listens to; it reads them through their
// Instance pointers when it hears them.
class MgGameJournal {
public:
    static inline MgGameJournal* Instance = nullptr;

    // Emitted once a game when the game in progress could not be written, with the store's
    // reason; the game plays on and the finished game is still kept with the meter.
    static inline MgEvent<const void*, const std::string&> InProgressFailed;

    explicit MgGameJournal(MgJournalStore& store);
    ~MgGameJournal();
    MgGameJournal(const MgGameJournal&) = delete;
    MgGameJournal& operator=(const MgGameJournal&) = delete;

    MgJournalStore& Store() { return _store; }

    // The game being played; none between games.
    const std::optional<MgGameRecord>& Current() const { return _current; }
    // The last game this journal saw end (with its duel once that is over); none before.
    const std::optional<MgGameRecord>& Last() const { return _last; }

    // True while finished games or a duel wait for the meter's next save.
    bool HasPending() const { return !_pending.empty(); }
    // Writes what waits together with the meter record `key` = `value`, in one transaction,
    // and ends the game in progress; false, with the store's reason in `error`, when the store
    // kept nothing (what waits then waits for the next save).
    bool Commit(std::string_view key, std::string_view value, std::string& error);

    // While set, nothing is written: a replay on the live engine rebuilds the game in progress
    // as it goes, and writes it once when it has caught up (WriteInProgress).
    void SetQuiet(bool quiet) { _quiet = quiet; }
    // While set, nothing is written and a game that ends is not kept: a trial replay on engines
    // of its own, to see that a kept game plays again as it was. The game heard stays in
    // Current().
    void SetRehearsal(bool rehearsal) { _quiet = _rehearsal = rehearsal; }
    // While off, the journal hears nothing: a replay of a kept game plays on engines of its
    // own, whose games are none of the journal's, and the game in progress waits as it stands.
    void SetListening(bool listening);
    bool Listening() const { return _listening; }
    // Writes the game in progress now; false when the store did not keep it.
    bool WriteInProgress();
    // A game resumed keeps what its replay cannot tell: the time it was first dealt and the
    // hints asked before it was cut short.
    void Resumed(const MgGameRecord& kept);
    // A hint the user asked for in the game being played: counted in its row, and written with
    // the game in progress at once, so that a game taken up again still counts it.
    void CountHint();

private:
    using Cards = const std::vector<int>&;
    using Record = MgGameRecord;
    using DecisionTypes = MgGameRecord::DecisionTypes;

    void _onCalled(const void* engine, const char* name, MgEngineCalls::Args args);
    void _onNewGame(const void*, int first, Cards, Cards, Cards, Cards, Cards, Cards);
    void _onTurnStarted(const void*, int seat, int turn);
    void _onPickCard(const void*, Cards cards, bool bonus, bool skip,
                     MgConst::DisplayInfoTypes display);
    void _onChooseWave(const void*, int index, Cards cards);
    void _onShowWave(const void*, int index, Cards cards);
    void _onSelectGoStop(const void*, int numGoes, std::int64_t expect, bool bankruptcy);
    void _onSelectMung2Pee(const void*, int numGoes);
    void _onDisplayInfoGoStop(const void*, int n);
    void _onSyncAllCards(const void*);
    void _onChooseChongtong(const void*, int card);
    void _onResult(const void*, MgGameResultTypes type, int winner, const MgPlayer& player,
                   int numNagaries);
    void _onSubGameNewGame(const void*, Cards badaks, Cards myHands, Cards comHands);
    void _onSubGameResult(const void*, MgSubGameResultTypes result, std::int64_t value);
    void _bindAll(bool on);

    void _decide(int seat, DecisionTypes type, int card = -1);
    void _countDisplay(int seat, MgConst::DisplayInfoTypes display);
    void _takeCards();
    int _seat() const;

    MgJournalStore& _store;
    std::optional<MgGameRecord> _current;
    std::optional<MgGameRecord> _last;
    std::int64_t _lastId = 0;

    // The shuffle's random state, taken as a new game is asked for.
    std::array<std::uint64_t, 4> _shuffle{};
    // What the engine has asked seat 0 and not yet heard answered.
    int _askedShake = -1;
    bool _askedGoStop = false;
    bool _askedMung2Pee = false;
    bool _askedChongtong = false;
    // The user's go or stop is shown by the same display as the computer's.
    bool _userGoStopShown = false;
    // A shaken card is played by a second PickCard, which is no decision of its own.
    int _shakenPlay = -1;
    // The computer's level as its last decision was taken: a change is a decision's context.
    int _level = -1;
    // The floor's pairs of one month as the turn started: a card joining one is a choice.
    std::vector<std::array<int, 2>> _pairs;
    bool _sweptThisTurn = false;
    bool _comMung2Pee = false;

    struct Pending {
        std::int64_t id = 0;
        MgGameRecord record;
        bool settled = false;  // the credits after it are taken
    };
    std::vector<Pending> _pending;
    std::optional<MgGameRecord::Duel> _duel;

    bool _quiet = false;
    bool _rehearsal = false;
    bool _listening = true;
    bool _inProgressFailed = false;
    std::vector<std::uint8_t> _bytes;
};
