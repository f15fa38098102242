#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/MgConst.h"
#include "engine/MgGameContextTypes.h"
#include "progress/MgGameRecord.h"

class MgAutoPlayer;
class MgGameContext;
class MgMeter;
class MgPlayer;

// Plays a game of the journal again on the rules engine: the context is given the game's start
// (who begins, the drawn games and the big game carried in, the computer's level, the shuffle's
// random state), deals, and is then driven in the order the table's animations report to it,
// with no waits, seat 0 answering from the record and the computer deciding as it did. It stops
// at the game's end, or where the record's answers run out and the game waits for seat 0 (a
// game in progress), or where the game asks what the record does not answer (a record of
// another build). The meter must stand as the game found it (MgResume checks).
//
// The events of the replay reach every listener: on the live engine the views must not be
// listening yet, and the journal rebuilds the game as it hears it.
class MgJournalReplay {
public:
    // Where the replay stopped.
    enum class StopTypes {
        Finished,   // the game ended (Result)
        MyTurn,     // seat 0 is to play a hand card
        GoStop,     // seat 0 is asked go or stop
        Mung2Pee,   // seat 0 is asked about the month-9 animal
        Shake,      // seat 0 is asked whether to shake (its hand card is played already)
        FloorCard,  // seat 0 is to choose between two floor cards, mid-turn
        Mismatch,   // the game asked what the record does not answer, or the deal was refused
        Stalled,    // the game had nothing left to do before it ended
    };

    struct Outcome {
        StopTypes stop = StopTypes::Stalled;
        // Seat 0's answers taken from the record.
        int userDecisions = 0;
        // Why a Mismatch or a stall, in one line.
        std::string why;
    };

    // `computer` plays seat 1's hand cards and is told the computer's level; it must listen to
    // `context`.
    MgJournalReplay(MgGameContext& context, MgAutoPlayer& computer);
    ~MgJournalReplay();
    MgJournalReplay(const MgJournalReplay&) = delete;
    MgJournalReplay& operator=(const MgJournalReplay&) = delete;

    // Plays `record` from its deal, answering at most `maxUserDecisions` of seat 0's questions
    // (all of them by default). The context must be between games.
    Outcome Play(const MgGameRecord& record, int maxUserDecisions = -1);
    // Goes on with a game that stands at seat 0's turn (one taken up from the journal), with
    // `record`'s answers after its first `userDecisions` ones.
    Outcome PlayOn(const MgGameRecord& record, int userDecisions);

    // The record cut before seat 0's last hand card: the start of the user's latest turn, where
    // the table can be laid and the user plays on. A record with no hand card of seat 0 is cut
    // to its deal.
    static int UserDecisionsBeforeLastTurn(const MgGameRecord& record);

    // Readable names, for messages.
    static const char* Name(StopTypes stop);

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
    };
    struct Action {
        Step step;
        int a = 0;
    };
    using Cards = const std::vector<int>&;
    using DecisionTypes = MgGameRecord::DecisionTypes;

    void _bindAll(bool on);
    void _runQueue();
    void _run(const Action& action);
    void _deal();
    void _turn(bool bonus);
    // Seat 0's next answer; nullptr (and the replay stops there) when the record has none left
    // or the next one is of another kind.
    const MgGameRecord::Decision* _answer(StopTypes asking, std::initializer_list<DecisionTypes>);
    void _stopAt(StopTypes stop, std::string why = {});

    void _onNewGame(const void*, int, Cards, Cards, Cards, Cards, Cards, Cards);
    void _onPickCard(const void*, Cards, bool bonus, bool, MgConst::DisplayInfoTypes);
    void _onTurnStarted(const void*, int seat, int turn);
    void _onSelectCard(const void*, int l, int r);
    void _onChooseWave(const void*, int index, Cards);
    void _onShowWave(const void*, int index, Cards);
    void _onChooseChongtong(const void*, int card);
    void _onSelectMung2Pee(const void*, int);
    void _onSelectGoStop(const void*, int, std::int64_t, bool);
    void _onDisplayInfoGoStop(const void*, int);
    void _onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int);

    MgGameContext& _context;
    MgAutoPlayer& _computer;
    const MgGameRecord* _record = nullptr;
    std::size_t _next = 0;
    int _maxUser = -1;
    Outcome _outcome;
    bool _stopped = false;
    std::deque<Action> _queue;
    int _selectL = -1;
    int _selectR = -1;
    std::vector<int> _lookAhead;
};
