#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/MgBaks.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgConst.h"
#include "engine/MgGameContextTypes.h"
#include "engine/MgPaytableSet.h"
#include "engine/MgPlayer.h"
#include "engine/MgRulesKernel.h"
#include "events/MgEngineCalls.h"

// The rules engine of the main game. It owns the deck, both seats, the floor, the turn and the
// stakes, and it is the only object that changes them. It keeps no clock: the table calls its
// operations when an animated phase is over, and it answers by changing its data and emitting
// events of MgGameEvent. A call that does not apply at the moment it comes is ignored (and
// counted, so that a simulator can tell a faulty driver from a faulty rule).
//
// The rules themselves are the rules kernel's (MgRulesKernel): the context checks that a call
// applies, runs the kernel's step, moves the credits the step pays, and emits the events. The
// lists the views read (floor piles, hands, captured piles in arrival order, the turn's takes
// and choices, the seats' counts and score lines) are a mirror kept from the kernel after each
// step; nothing is decided in the mirror. A simulation or a search turns the mirror off and
// reads the kernel; the check mode compares the mirror with the kernel's masks after every step.
//
// Sources by concern: MgGameContextDeal.cpp (state, gate, shuffle and deal),
// MgGameContextHandCard.cpp (playing a hand card), MgGameContextDeckFlip.cpp (flips, capture
// and the payments they bring), MgGameContextTurnEnd.cpp (turn end, decisions, ways a game ends),
// MgGameContextSettlement.cpp (stakes, settlement, big games, refills, the double-up),
// MgGameContextMirror.cpp (the lists kept from the kernel, and their check).
class MgGameContext {
public:
    using StateTypes = MgGameStateTypes;
    using ResultTypes = MgGameResultTypes;

    // The result of one deck flip.
    struct OpenTopCardInfo {
        int CardIndex = -1;
        MgConst::DisplayInfoTypes DisplayInfo = MgConst::DisplayInfoTypes::None;
        MgConst::WindowInfoTypes WindowInfo = MgConst::WindowInfoTypes::None;
        // The payment from the user's point of view: positive when seat 0 received it.
        std::int64_t WValue = 0;
        // Cards the turn will capture after this flip; 0 means the card landed on its own.
        int NumTakes = 0;
    };

    // The loser's penalties that double the stake of a finished game.
    using Baks = MgBaks;

    // How the last game ended, in finer terms than ResultTypes: None (no game has ended since
    // the last deal), Stop (a seat stopped), LastTurnStop (a new score in the seat's last turn),
    // ThreeBbuck (a seat caused its third bbuck), Chongtong (the user ended the game with four
    // cards of a month in hand), Nagari (drawn after the last turn), Void (the deal put four
    // cards of a month on the floor).
    using EndTypes = MgRulesKernel::EndTypes;

    // What the context keeps of the lists beside the kernel.
    enum class MirrorTypes {
        Off,    // the kernel alone: the lists and the seats' figures are left as they were
        On,     // the lists follow every step (the views need them)
        Check,  // as On, and the lists are compared with the kernel after every step
    };

    static constexpr int JackpotStages = 5;
    // Drawn games double the stake per game; the exponent is bounded so that a long run of
    // drawn games cannot overflow the multiplier.
    static constexpr int MaxNagariPower = 20;
    // The big game's stake multiplier, and the one after a watched advertisement.
    static constexpr int JackpotNTimes = 5;
    static constexpr int JackpotRewardedNTimes = 20;
    // The refill of a broke user, in stakes of the user's level.
    static constexpr int BankruptcyStakes = 100;
    // The stake multiplier of a game dealt after `nagaries` drawn games in a row (0: none).
    static constexpr int NagariNTimesAfter(int nagaries) {
        return nagaries > 0 ? 1 << (nagaries < MaxNagariPower ? nagaries : MaxNagariPower) : 0;
    }
    static constexpr int NumBadaks = 12;
    static constexpr int NumTurns = 20;
    static constexpr int FirstSkipCardIndex = 52;

    static inline MgGameContext* Instance = nullptr;

    MgGameContext();
    ~MgGameContext();
    MgGameContext(const MgGameContext&) = delete;
    MgGameContext& operator=(const MgGameContext&) = delete;

    // --- State and deal ---------------------------------------------------------------------
    void NewGame();
    // What a game takes over from the games before it, set between games so that a game kept
    // in the journal is dealt and played again as it was: who begins, the drawn games in a row,
    // the big game's stage (plays since the last one) and its multiplier (0 for none). Ignored
    // while a game runs.
    void SetCarryOver(int first, int numNagaries, int numPlays, int eventNTimes);
    // Tells the views the whole state of a running game again, for a table that was not there
    // while it was played (a game taken up from the journal): the credits, both scores, the
    // icons and alarms, every card, and the user's turn when it is the user's.
    void ShowState();
    StateTypes State() const { return _state; }
    int Turn() const { return _kernel.turn; }
    MgPlayer& Player(int n) { return _players[n]; }
    const MgPlayer& Player(int n) const { return _players[n]; }
    // The floor: 12 piles at fixed positions; a pile's first card names its month.
    const std::vector<std::vector<int>>& Badaks() const { return _badaks; }
    std::vector<int> TopCards(int n) const;
    // The same into a list the caller keeps, so that a driver can look ahead without allocating.
    void TopCards(int n, std::vector<int>& out) const;
    // No list when the deck holds fewer than n cards; the deck is then left whole.
    std::optional<std::vector<int>> PopCards(int n);
    int NumDeckCards() const { return static_cast<int>(_cards.size()) - _kernel.deckTop; }
    int CurrentPlayerIndex() const { return _kernel.CurrentPlayerIndex(); }

    // Read access for tools and checkers.
    std::span<const int> Deck() const {
        return {_cards.data() + _kernel.deckTop, static_cast<std::size_t>(NumDeckCards())};
    }
    int First() const { return _kernel.first; }
    bool GameStarted() const { return _kernel.gameStarted; }
    int WinPlayerIndex() const { return _kernel.winPlayerIndex; }
    ResultTypes ResultType() const;
    EndTypes EndType() const { return _kernel.endType; }
    int NumNagaries() const { return _kernel.numNagaries; }
    int NagariNTimes() const { return _nagariNTimes; }
    int EventNTimes() const { return _eventNTimes; }
    std::int64_t InitAmount() const { return _initAmount; }
    // What the last won game paid the user and a double-up may stake; 0 when there is none.
    std::int64_t DoubleUpStake() const { return _doubleUpStake; }
    const std::vector<int>& CurrentTakes() const { return _currentTakes; }
    const std::vector<int>& CurrentSelects() const { return _currentSelects; }
    // Calls that came when they did not apply, since construction.
    int NumIgnoredCalls() const { return _numIgnoredCalls; }

    // The rules' own state, which every list above mirrors.
    const MgRulesKernel& Kernel() const { return _kernel; }
    // How the engine decides for the computer: at Normal by the computer's own rules; above it
    // go or stop comes from a search and a choice between two floor cards takes the better one.
    MgOpponentLevels ComputerLevel() const { return _kernel.computerLevel; }
    // `policy` answers the computer's go or stop above Normal; without one the rules do.
    void SetComputerLevel(MgOpponentLevels level, MgSeatPolicy* policy = nullptr) {
        _kernel.computerLevel = level;
        _kernel.computerPolicy = policy;
    }
    // Off leaves the lists as they stand; turning the mirror back on writes them from the
    // kernel at once (captured piles in card order until the next deal). Check counts every
    // difference between the lists and the kernel.
    void SetMirror(MirrorTypes mirror);
    MirrorTypes Mirror() const { return _mirror; }
    std::int64_t NumMirrorChecks() const { return _numMirrorChecks; }
    std::int64_t NumMirrorViolations() const { return _numMirrorViolations; }
    // The last difference found, as a line of text; empty while none was.
    const std::string& LastMirrorViolation() const { return _lastMirrorViolation; }

    // --- Playing a hand card ----------------------------------------------------------------
    void PickCard(int index);
    void Wave(int index, bool result);
    bool CheckSelect();
    void SelectCard(int index);
    // Asked for every hand card in every turn, so it reads the floor's month index in place.
    bool PairInBadaks(int cardIndex) const { return _kernel.PairInBadaks(cardIndex); }
    int PickInfo(int index) const;

    // --- Deck flip and capture ---------------------------------------------------------------
    OpenTopCardInfo OpenTopCard(bool bonus);
    // What the latest OpenTopCard and CheckSseul answered, for one who watches a table that
    // others drive and counts what happened there.
    const OpenTopCardInfo& LastFlip() const { return _lastFlip; }
    bool LastSweep() const { return _lastSweep; }
    // The cards captured, in capture order; the list stays valid until the next TakeCards.
    const std::vector<int>& TakeCards();
    int TakeBadakBonusPee();

    // --- Turn end and decisions ---------------------------------------------------------------
    void StateFinished(StateTypes current);
    void TurnReturned();
    void CheckBisang();
    bool CheckSseul();
    const MgPaytableSet& CurrentPaytable();
    void TurnFinished();
    void Mung2Pee(bool b);
    void Go();
    void Stop();
    void GoOrStopFinished();
    bool CheckChongtong();
    void ChongtongFinish();

    // --- Settlement and stakes ----------------------------------------------------------------
    std::int64_t AmountScore() const { return _amountScore; }
    // The refill a broke user takes at once, and whether the rewarded one (the credits the lost
    // game was dealt with, never less than the basic refill) pays more: only then is it offered.
    std::int64_t BasicRefill() const { return _amountScore * BankruptcyStakes; }
    bool RefillAdPaysMore() const { return _initAmount > BasicRefill(); }
    const MgPlayer& WinPlayer() const;
    int WinScore() const;
    int FinalScore() const { return _finalScore(); }
    int ScoreFactor() const { return _scoreFactor(-1); }
    std::vector<std::string> ScoreFactorDetails() const;
    std::int64_t TotalAmount() const;
    int NTimes() const;
    bool JackpotStage() const { return _eventNTimes > 0; }
    int NumPlays() const { return _numPlays; }
    // The big-game countdown as the progress kept it (0 to JackpotStages), between games.
    void RestoreNumPlays(int n) {
        if (n >= 0 && n <= JackpotStages) _numPlays = n;
    }
    int NumJackpotRemains() const { return JackpotStages - _numPlays; }
    void ClickJackpot(bool b);
    void JackpotRewarded() {
        const MgEngineCalls::Call call(this, "JackpotRewarded");
        _jackpotRewarded = true;
    }
    void ClickBankruptcy(bool b);
    // Between games, the meter was replaced by another copy of the progress (a cloud copy the
    // player loaded): what the last game left for the next one (winnings held for a duel, an
    // advertisement's reward due, the credits the lost game was dealt with) belonged to the old
    // progress and goes, and the views show the new credits; the next game deals from the copy
    // as a fresh start would.
    void ProgressReplaced();
    void BankruptcyRewarded() {
        const MgEngineCalls::Call call(this, "BankruptcyRewarded");
        _bankruptcyRewarded = true;
    }
    // Starts the double-up duel for what the last won game paid; false (and nothing happens)
    // when there is nothing to stake or a game is running.
    bool DoubleUp();
    // The duel is over and hands the table back: the next game is asked for, through the same
    // gate as after the result dialog. It reports no call of its own; the NewGame it makes does.
    void DoubleUpClosed() { NewGame(); }
    // The penalties of the winner's opponent in a finished game (none when nobody won).
    Baks ResultBaks() const { return _baks(_kernel.winPlayerIndex); }

private:
    friend struct MgGameContextTestAccess;

    // Where a turn stands; the public operations check it so that a late or repeated report
    // from a view cannot replay a step.
    enum class Phase {
        Idle,       // no game running
        Deal,       // dealt; the presentation shows the deal and refills the floor
        AwaitPick,  // a turn has started; the seat to move has not played yet
        InPlay,     // a hand card has been played; flips, choices and the capture follow
        Closing,    // the turn has been reported finished; a decision may be pending
    };

    // Compares the lists with the kernel as a public operation returns, in the check mode.
    class StepCheck {
    public:
        explicit StepCheck(MgGameContext& context) : _context(context) {}
        ~StepCheck() {
            if (_context._mirror == MirrorTypes::Check) _context._checkMirror();
        }
        StepCheck(const StepCheck&) = delete;
        StepCheck& operator=(const StepCheck&) = delete;

    private:
        MgGameContext& _context;
    };

    // Deal (MgGameContextDeal.cpp)
    void _newGame();
    bool _runGate();
    void _deal();
    void _shuffle();
    bool _popCards(int n, std::vector<int>& out);
    int _currentPlayerIndex() const { return _kernel.CurrentPlayerIndex(); }
    void _ignored() { ++_numIgnoredCalls; }
    void _saveMeter();

    // Hand card (MgGameContextHandCard.cpp)
    void _wave(int index, bool result);
    void _startTurn();
    bool _bonusPlay() const;

    // Deck flip (MgGameContextDeckFlip.cpp)
    // Moves `stakes` times the stake to the user (from the user when negative); returns what
    // really moved.
    std::int64_t _payUser(int stakes);
    OpenTopCardInfo _openTopCard(bool bonus);

    // Turn end (MgGameContextTurnEnd.cpp)
    void _turnFinished();
    void _go();
    void _stop();
    void _emitIcons();
    void _nextTurn();
    void _announceEnd(int ender);
    void _checkBisang();
    void _refreshScores();
    void _scoreChanged();

    // Settlement (MgGameContextSettlement.cpp)
    int _finalScore() const;
    int _scoreFactor(int playerIndex) const;
    Baks _baks(int winner) const;
    std::int64_t _stake(int score, int factor) const;
    void _settle();

    // The mirror (MgGameContextMirror.cpp): each brings a part of the lists up to the kernel.
    bool _mirrored() const { return _mirror != MirrorTypes::Off; }
    void _mirrorAll();
    void _mirrorFloor();
    void _mirrorHand(int seat);
    // The captured piles of a seat; cards new to a pile join it in the order of `arrivals`.
    void _mirrorCaptures(int seat, const std::vector<int>& arrivals);
    void _mirrorTurn();
    void _mirrorSeat(int seat);
    void _mirrorScores();
    void _checkMirror();
    void _mirrorViolation(const std::string& what);

    MgRulesKernel _kernel;
    MirrorTypes _mirror = MirrorTypes::On;
    // What the lists last took from the kernel, so that a step's mirror copies only what moved.
    MgCardMasks::Mask _mirroredFloor = 0;
    std::array<std::array<MgCardMasks::Mask, 3>, 2> _mirroredPiles{};
    using Stamp = std::array<std::uint64_t, 6>;
    std::array<Stamp, 2> _mirroredSeats{};
    // The deck as dealt, for the views' look at its top; the kernel's top index says where.
    std::vector<int> _cards;
    std::array<MgPlayer, 2> _players;
    std::vector<std::vector<int>> _badaks;
    int _numPlayers = 2;
    StateTypes _state = StateTypes::None;
    std::vector<int> _currentTakes;
    std::vector<int> _currentSelects;
    int _nagariNTimes = 0;
    int _eventNTimes = 0;
    std::int64_t _amountScore = 10;
    int _numPlays = 0;
    std::int64_t _initAmount = 1000;
    std::int64_t _winsReserved = 0;
    int _adId = -1;
    bool _jackpotRewardReady = false;
    bool _jackpotRewarded = false;
    bool _bankruptcyRewarded = false;

    // Where the current turn stands, and the reports it has had.
    Phase _phase = Phase::Idle;
    bool _flipDone = false;          // the turn's month card (or a bonus play's draw) is turned
    bool _taken = false;             // TakeCards has run in this turn
    bool _sseulChecked = false;      // CheckSseul has run in this turn
    bool _bonusTaken = false;        // TakeBadakBonusPee has run in this deal
    bool _chongtongChecked = false;  // CheckChongtong has run in this deal
    int _waveQuestion = -1;          // the card whose shake question seat 0 is answering
    bool _awaitMung2Pee = false;     // seat 0 is asked about the month-9 animal
    bool _awaitGoStop = false;       // seat 0 is asked go or stop
    bool _awaitGoStopFinished = false;
    std::int64_t _doubleUpStake = 0;
    OpenTopCardInfo _lastFlip;
    bool _lastSweep = false;
    int _numIgnoredCalls = 0;
    std::int64_t _numMirrorChecks = 0;
    std::int64_t _numMirrorViolations = 0;
    std::string _lastMirrorViolation;

    // Buffers kept between turns, so that play allocates nothing once a game has been dealt.
    std::vector<int> _riggedDeck;  // the next deal's deck order, set only by tests
    std::array<std::vector<int>, 6> _packets;
    std::vector<int> _played;
    std::vector<int> _waveCards;
    std::vector<int> _takes;
    std::vector<int> _arrivals;
    MgPaytableSet _paytable;
};
