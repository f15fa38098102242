#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/MgCardAttribs.h"
#include "engine/MgConst.h"
#include "engine/MgGameContextTypes.h"
#include "engine/MgPaytableSet.h"
#include "engine/MgPlayer.h"
#include "events/MgEngineCalls.h"

// The rules engine of the main game. It owns the deck, both seats, the floor, the turn and the
// stakes, and it is the only object that changes them. It keeps no clock: the table calls its
// operations when an animated phase is over, and it answers by changing its data and emitting
// events of MgGameEvent. A call that does not apply at the moment it comes is ignored (and
// counted, so that a simulator can tell a faulty driver from a faulty rule).
//
// Sources by concern: MgGameContextDeal.cpp (state, gate, shuffle and deal),
// MgGameContextHandCard.cpp (playing a hand card), MgGameContextDeckFlip.cpp (flips, capture
// and pee steal), MgGameContextTurnEnd.cpp (turn end, decisions, ways a game ends),
// MgGameContextSettlement.cpp (stakes, settlement, big games, refills, the double-up).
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
    struct Baks {
        bool Go = false;     // the loser had called go
        bool Pee = false;    // the winner scores on pees and the loser has 1 to 7
        bool Mung = false;   // the winner scores on animals and the loser has none
        bool Gwang = false;  // the winner scores on brights and the loser has none
    };

    // How the last game ended, in finer terms than ResultTypes.
    enum class EndTypes {
        None,          // no game has ended since the last deal
        Stop,          // a seat stopped
        LastTurnStop,  // a new score in the seat's last turn
        ThreeBbuck,    // a seat caused its third bbuck
        Chongtong,     // the user ended the game with four cards of a month in hand
        Nagari,        // drawn after the last turn
        Void,          // the deal put four cards of a month on the floor
    };

    static constexpr int JackpotStages = 5;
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
    StateTypes State() const { return _state; }
    int Turn() const { return _turn; }
    MgPlayer& Player(int n) { return _players[n]; }
    const MgPlayer& Player(int n) const { return _players[n]; }
    // The floor: 12 piles at fixed positions; a pile's first card names its month.
    const std::vector<std::vector<int>>& Badaks() const { return _badaks; }
    std::vector<int> TopCards(int n) const;
    // The same into a list the caller keeps, so that a driver can look ahead without allocating.
    void TopCards(int n, std::vector<int>& out) const;
    // No list when the deck holds fewer than n cards; the deck is then left whole.
    std::optional<std::vector<int>> PopCards(int n);
    int NumDeckCards() const { return static_cast<int>(_cards.size()) - _deckTop; }
    int CurrentPlayerIndex() const { return _currentPlayerIndex(); }

    // Read access for tools and checkers.
    std::span<const int> Deck() const {
        return {_cards.data() + _deckTop, static_cast<std::size_t>(NumDeckCards())};
    }
    int First() const { return _first; }
    bool GameStarted() const { return _gameStarted; }
    int WinPlayerIndex() const { return _winPlayerIndex; }
    ResultTypes ResultType() const { return _resultType; }
    EndTypes EndType() const { return _endType; }
    int NumNagaries() const { return _numNagaries; }
    int NagariNTimes() const { return _nagariNTimes; }
    int EventNTimes() const { return _eventNTimes; }
    std::int64_t InitAmount() const { return _initAmount; }
    // What the last won game paid the user and a double-up may stake; 0 when there is none.
    std::int64_t DoubleUpStake() const { return _doubleUpStake; }
    const std::vector<int>& CurrentTakes() const { return _currentTakes; }
    const std::vector<int>& CurrentSelects() const { return _currentSelects; }
    // Calls that came when they did not apply, since construction.
    int NumIgnoredCalls() const { return _numIgnoredCalls; }

    // --- Playing a hand card ----------------------------------------------------------------
    void PickCard(int index);
    void Wave(int index, bool result);
    bool CheckSelect();
    void SelectCard(int index);
    // Asked for every hand card in every turn, so it reads the floor's month index in place.
    bool PairInBadaks(int cardIndex) const {
        if (cardIndex < 0 || cardIndex >= MgCardAttribs::NumMonthCards) return false;
        return _monthPile[static_cast<std::size_t>(cardIndex) / 4] >= 0;
    }
    int PickInfo(int index) const;

    // --- Deck flip and capture ---------------------------------------------------------------
    OpenTopCardInfo OpenTopCard(bool bonus);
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
    const MgPlayer& WinPlayer() const;
    int WinScore() const;
    int FinalScore() const { return _finalScore(); }
    int ScoreFactor() const { return _scoreFactor(-1); }
    std::vector<std::string> ScoreFactorDetails() const;
    std::int64_t TotalAmount() const;
    int NTimes() const;
    bool JackpotStage() const { return _eventNTimes > 0; }
    int NumPlays() const { return _numPlays; }
    int NumJackpotRemains() const { return JackpotStages - _numPlays; }
    void ClickJackpot(bool b);
    void JackpotRewarded() {
        const MgEngineCalls::Call call(this, "JackpotRewarded");
        _jackpotRewarded = true;
    }
    void ClickBankruptcy(bool b);
    void BankruptcyRewarded() {
        const MgEngineCalls::Call call(this, "BankruptcyRewarded");
        _bankruptcyRewarded = true;
    }
    // Starts the double-up duel for what the last won game paid; false (and nothing happens)
    // when there is nothing to stake or a game is running.
    bool DoubleUp();
    // The penalties of the winner's opponent in a finished game (none when nobody won).
    Baks ResultBaks() const { return _baks(_winPlayerIndex); }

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

    // Deal (MgGameContextDeal.cpp)
    void _newGame();
    bool _runGate();
    void _deal();
    void _shuffle();
    void _sortBadak();
    bool _popCards(int n, std::vector<int>& out);
    int _popCard();
    // _first and _turn are never negative, so the low bit is the remainder.
    int _currentPlayerIndex() const { return (_first + _turn) & 1; }
    MgPlayer& _currentPlayer() { return _players[_currentPlayerIndex()]; }
    MgPlayer& _nextPlayer() { return _players[(_first + _turn + 1) & 1]; }
    void _ignored() { ++_numIgnoredCalls; }
    void _saveMeter();

    // Hand card (MgGameContextHandCard.cpp)
    void _wave(int index, bool result);
    void _autoSelect();
    int _intoBadak(int index, int targetCardIndex);
    void _putOnPile(int pile, int card);
    void _indexFloor();
    // Asked several times a turn, so kept where the callers can inline it.
    static int _monthCardsIn(const std::vector<int>& cards, int month) {
        // A bonus card's race is past the last month and counts nothing. Below it, a shift
        // alone tells the month: negative numbers stay negative, the cards past the months
        // fall past month 11.
        if (static_cast<unsigned>(month) >= static_cast<unsigned>(MgCardAttribs::NumMonthCards / 4))
            return 0;
        int n = 0;
        for (int card : cards)
            n += static_cast<int>((card >> 2) == month);
        return n;
    }
    int _pileOfMonth(int month) const;
    void _addPileToTakes(int pile, int from);
    // MgUtils::MergeList into the turn's takes, with a bit set of the cards already there.
    void _mergeIntoTakes(const std::vector<int>& pile);
    void _startTurn();

    // Deck flip (MgGameContextDeckFlip.cpp)
    std::int64_t _pay(int times);
    void _takePeeIndexes(const std::vector<int>& pees, int num, std::vector<int>& positions) const;
    void _stealPees(int num);

    // Turn end (MgGameContextTurnEnd.cpp)
    void _turnFinished();
    bool _checkMung2Pee();
    void _autoMung2Pee();
    bool _checkGoStop();
    void _autoGoStop();
    void _go();
    void _stop();
    void _checkNagari();
    void _nextTurn();
    void _checkBisang();
    bool _checkSseul();
    bool _checkChongtong();
    void _applyChongtongFinish();
    int _fullMonthInMyHand() const;
    void _refreshScores();
    // Rescoring a seat whose cards and counts did not change since its last scoring is skipped.
    void _rescore(int seat);
    std::uint64_t _scoreKey(int seat) const;
    void _scoreChanged();

    // Settlement (MgGameContextSettlement.cpp)
    int _finalScore() const;
    int _scoreFactor(int playerIndex) const;
    Baks _baks(int winner) const;
    std::int64_t _stake(int score, int factor) const;
    void _settle();

    static constexpr std::array<int, 10> _handIndexes0 = {4, 5, 6, 7, 8, 18, 19, 20, 21, 22};
    static constexpr std::array<int, 10> _handIndexes1 = {9, 10, 11, 12, 13, 23, 24, 25, 26, 27};

    // The deck: position 0 is _cards[_deckTop]; popping moves the top instead of shifting.
    std::vector<int> _cards;
    int _deckTop = 0;
    std::array<MgPlayer, 2> _players;
    std::vector<std::vector<int>> _badaks;
    // An index of the floor, kept with every change of it: the pile of each month (-1 when
    // none), the piles that hold a card, and the pile of each card (-1 when not on the floor).
    std::array<std::int8_t, 12> _monthPile{};
    std::uint16_t _usedPiles = 0;
    std::array<std::int8_t, 51> _cardPile{};
    int _numPlayers = 2;
    int _turn = 0;
    int _first = 0;
    bool _gameStarted = false;
    StateTypes _state = StateTypes::None;
    int _currentPick = -1;
    std::vector<int> _currentTakes;
    std::vector<int> _currentSelects;
    int _currentNumTakePees = 0;
    int _currentSkipCardIndex = FirstSkipCardIndex;
    ResultTypes _resultType = ResultTypes::None;
    EndTypes _endType = EndTypes::None;
    int _numNagaries = 0;
    int _nagariNTimes = 0;
    int _eventNTimes = 0;
    int _winPlayerIndex = -1;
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
    bool _chongtongPending = false;  // the user ended by chongtong while a turn was in play
    int _waveQuestion = -1;          // the card whose shake question seat 0 is answering
    bool _awaitMung2Pee = false;     // seat 0 is asked about the month-9 animal
    bool _awaitGoStop = false;       // seat 0 is asked go or stop
    bool _awaitGoStopFinished = false;
    std::int64_t _doubleUpStake = 0;
    std::array<std::uint64_t, 2> _scoreKeys{};
    int _numIgnoredCalls = 0;

    // Buffers kept between turns, so that play allocates nothing once a game has been dealt.
    std::vector<int> _riggedDeck;  // the next deal's deck order, set only by tests
    std::array<std::vector<int>, 6> _packets;
    std::vector<int> _played;
    std::vector<int> _handMonth;
    std::vector<int> _waveCards;
    std::vector<int> _takes;
    std::vector<int> _peePositions;
    std::vector<int> _peeCards;
};
