// Closing a turn: rescoring, the double-pee and go/stop decisions, the checks around a turn
// (alarms, sweep, chongtong) and the ways a game ends.
#include <algorithm>

#include "core/MgRandom.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"

namespace {

using T = MgCardAttribs::Types;

// The three-card combinations of the alarm vector, in its order after the brights.
constexpr std::array<std::array<int, 3>, 4> kSets = {{
    {4, 12, 29},   // Godori birds
    {21, 33, 37},  // blue ribbons
    {1, 5, 9},     // red ribbons
    {13, 17, 25},  // grass ribbons
}};

int held(std::uint64_t cards, const std::array<int, 3>& set) {
    return static_cast<int>((cards >> set[0]) & 1) + static_cast<int>((cards >> set[1]) & 1) +
           static_cast<int>((cards >> set[2]) & 1);
}

}  // namespace

void MgGameContext::StateFinished(StateTypes current) {
    const MgEngineCalls::Call call(this, "StateFinished", current);
    if (current == StateTypes::NewGame) {
        if (_phase != Phase::Deal) {
            // After a void deal or a chongtong finish during the deal the game is already
            // over; the report still comes and has nothing left to start.
            const bool endedInDeal =
                _phase == Phase::Idle && _turn == 0 &&
                (_endType == EndTypes::Void || _endType == EndTypes::Chongtong);
            if (!endedInDeal) _ignored();
            return;
        }
        _startTurn();
        const int seat = _currentPlayerIndex();
        if (seat == 0) _state = StateTypes::MyTurn;
        MgGameEvent::TurnStarted.Emit(this, seat, _turn);
    }
    _refreshScores();
}

void MgGameContext::TurnReturned() {
    const MgEngineCalls::Call call(this, "TurnReturned");
    const bool bonusPlay =
        _currentPick >= 0 && MgCardAttribs::Instance->HasAttrib(_currentPick, T::Bonus);
    if (_phase != Phase::InPlay || !bonusPlay || !_taken) return _ignored();
    _startTurn();
    const int seat = _currentPlayerIndex();
    // The state is set before the event, so that a seat that plays at once finds it current.
    if (seat == 0) _state = StateTypes::MyTurn;
    MgGameEvent::TurnStarted.Emit(this, seat, _turn);
    _refreshScores();
    _scoreChanged();
}

void MgGameContext::CheckBisang() {
    const MgEngineCalls::Call call(this, "CheckBisang");
    _checkBisang();
}

bool MgGameContext::CheckSseul() {
    const MgEngineCalls::Call call(this, "CheckSseul");
    if (_phase != Phase::InPlay || !_taken || _sseulChecked) {
        _ignored();
        return false;
    }
    _sseulChecked = true;
    return _checkSseul();
}

const MgPaytableSet& MgGameContext::CurrentPaytable() {
    const MgEngineCalls::Call call(this, "CurrentPaytable");
    return _currentPlayer().Displays();
}

void MgGameContext::TurnFinished() {
    const MgEngineCalls::Call call(this, "TurnFinished");
    const bool bonusPlay =
        _currentPick >= 0 && MgCardAttribs::Instance->HasAttrib(_currentPick, T::Bonus);
    if (_phase != Phase::InPlay || !_taken || bonusPlay) return _ignored();
    _phase = Phase::Closing;
    _turnFinished();
}

void MgGameContext::Mung2Pee(bool b) {
    const MgEngineCalls::Call call(this, "Mung2Pee", b);
    if (_phase != Phase::Closing || !_awaitMung2Pee) return _ignored();
    _awaitMung2Pee = false;
    _players[0].Mung2Pee(b);
    MgGameEvent::SyncAllCards.Emit(this);
    _turnFinished();
}

void MgGameContext::Go() {
    const MgEngineCalls::Call call(this, "Go");
    if (_phase != Phase::Closing || !_awaitGoStop) return _ignored();
    _awaitGoStop = false;
    _go();
}

void MgGameContext::Stop() {
    const MgEngineCalls::Call call(this, "Stop");
    if (_phase != Phase::Closing || !_awaitGoStop) return _ignored();
    _awaitGoStop = false;
    _stop();
}

void MgGameContext::GoOrStopFinished() {
    const MgEngineCalls::Call call(this, "GoOrStopFinished");
    if (_phase != Phase::Closing || !_awaitGoStopFinished) return _ignored();
    _awaitGoStopFinished = false;
    _refreshScores();
    _scoreChanged();
    _nextTurn();
}

bool MgGameContext::CheckChongtong() {
    const MgEngineCalls::Call call(this, "CheckChongtong");
    if (_phase != Phase::Deal || _chongtongChecked) {
        _ignored();
        return false;
    }
    _chongtongChecked = true;
    return _checkChongtong();
}

void MgGameContext::ChongtongFinish() {
    const MgEngineCalls::Call call(this, "ChongtongFinish");
    if (!_gameStarted || _fullMonthInMyHand() < 0) return _ignored();
    // The dialog may be answered while the computer's first turn is being shown; the game then
    // ends when that turn is over, so that no turn is cut in half.
    const bool turnInPlay = _phase == Phase::InPlay || _phase == Phase::Closing ||
                            (_phase == Phase::AwaitPick && _currentPlayerIndex() != 0);
    if (turnInPlay) {
        _chongtongPending = true;
        return;
    }
    _applyChongtongFinish();
    _nextTurn();
}

void MgGameContext::_turnFinished() {
    for (auto& seat : _players)
        seat.ClearDisplays();
    _refreshScores();
    _scoreChanged();
    if (_checkMung2Pee()) return;
    if (_checkGoStop()) return;
    _checkNagari();
    _nextTurn();
}

bool MgGameContext::_checkMung2Pee() {
    MgPlayer& seat = _currentPlayer();
    if (!seat.HaveToSelectMung2Pee()) return false;
    if (seat.Index() == 1) {
        _autoMung2Pee();
    } else {
        _awaitMung2Pee = true;
        MgGameEvent::SelectMung2Pee.Emit(this, seat.NumGoes());
    }
    return true;
}

void MgGameContext::_autoMung2Pee() {
    _currentPlayer().Mung2Pee(true);
    MgGameEvent::SyncAllCards.Emit(this);
    _turnFinished();
}

bool MgGameContext::_checkGoStop() {
    MgPlayer& seat = _currentPlayer();
    if (!seat.IsGoStopAvailable()) return false;
    if (_turn / 2 == 9) {
        // The seat's last turn: a new score ends the game as its stop, without a question.
        _winPlayerIndex = seat.Index();
        _gameStarted = false;
        _numNagaries = 0;
        _endType = EndTypes::LastTurnStop;
        return false;
    }
    if (seat.Index() == 1) {
        _autoGoStop();
        return true;
    }
    const std::int64_t comCredits = MgMeter::Instance->ComCredits();
    const std::int64_t expect = std::min(comCredits, _stake(seat.FinalScore(), _scoreFactor(0)));
    _awaitGoStop = true;
    MgGameEvent::SelectGoStop.Emit(this, seat.NumGoes(), expect, expect >= comCredits);
    return true;
}

void MgGameContext::_autoGoStop() {
    const MgPlayer& user = _nextPlayer();
    if (user.NumGoes() >= 1 || user.Score() >= 4) return _stop();
    if (user.Score() == 0) return _go();
    if (MgRandom::Value() < 0.5f) return _go();
    _stop();
}

void MgGameContext::_go() {
    MgPlayer& seat = _currentPlayer();
    const int goes = seat.Go();
    _rescore(seat.Index());
    _awaitGoStopFinished = true;
    MgGameEvent::DisplayInfoGoStop.Emit(this, goes);
}

void MgGameContext::_stop() {
    // The game is over before the display is told, so that a display that reports back at once
    // ends it rather than playing on.
    _gameStarted = false;
    _numNagaries = 0;
    _winPlayerIndex = _currentPlayerIndex();
    _endType = EndTypes::Stop;
    _awaitGoStopFinished = true;
    MgGameEvent::DisplayInfoGoStop.Emit(this, 0);
}

void MgGameContext::_checkNagari() {
    if (!_gameStarted) return;
    // A third bbuck wins at once, in the game's last turn as in any other, so it is looked for
    // before the drawn game.
    MgPlayer& seat = _currentPlayer();
    if (seat.NumBbucks() >= 3) {
        _gameStarted = false;
        _winPlayerIndex = seat.Index();
        _pay(7);
        _resultType = ResultTypes::_3Bbuck;
        _endType = EndTypes::ThreeBbuck;
        return;
    }
    if (_turn / 2 == 9 && _turn % 2 == 1) {
        _gameStarted = false;
        _winPlayerIndex = _first;
        ++_numNagaries;
        _endType = EndTypes::Nagari;
    }
}

void MgGameContext::_nextTurn() {
    const MgPlayer& p0 = _players[0];
    const MgPlayer& p1 = _players[1];
    MgGameEvent::UpdateIcons.Emit(this, p0.NumGoes(), p0.NumBbucks(), p0.NumWaves(), p1.NumGoes(),
                                  p1.NumBbucks(), p1.NumWaves());
    if (_gameStarted && _chongtongPending) {
        _chongtongPending = false;
        if (_fullMonthInMyHand() >= 0) _applyChongtongFinish();
    }
    if (_gameStarted) {
        ++_turn;
        _startTurn();
        const int seat = _currentPlayerIndex();
        if (seat == 0) _state = StateTypes::MyTurn;
        MgGameEvent::TurnStarted.Emit(this, seat, _turn);
        return;
    }

    _phase = Phase::Idle;
    _chongtongPending = false;
    // A game that ends in the user's turn (a chongtong finish) must not leave the hand open.
    _state = StateTypes::CardMoving;
    const MgPlayer& ender =
        _endType == EndTypes::Chongtong ? _players[0] : _players[_currentPlayerIndex()];
    if (_winPlayerIndex >= 0) _first = _winPlayerIndex;
    MgGameEvent::Result.Emit(this, _resultType, _winPlayerIndex, ender, _numNagaries);
    _settle();
}

void MgGameContext::_checkBisang() {
    // The alarms change nothing but what their listeners are told; a table without a view
    // (the simulator) has none and need not work them out.
    if (MgGameEvent::BisangChanged.Count() == 0) return;
    // Entry 0: five brights; then Godori and the three ribbon sets.
    std::array<int, 5> v{};
    auto decide = [](int have0, int have1, int shortAt) {
        if (have0 == shortAt && have1 == 0) return 0;
        if (have1 == shortAt && have0 == 0) return 1;
        return -1;
    };
    std::array<std::uint64_t, 2> cards{};
    for (int seat = 0; seat < 2; ++seat) {
        const MgHand& hand = _players[seat].Hand();
        for (int card : hand.Mungs)
            cards[seat] |= 1ull << card;
        for (int card : hand.Tees)
            cards[seat] |= 1ull << card;
    }
    v[0] = decide(static_cast<int>(_players[0].Hand().Gwangs.size()),
                  static_cast<int>(_players[1].Hand().Gwangs.size()), 4);
    for (int k = 0; k < 4; ++k)
        v[k + 1] = decide(held(cards[0], kSets[k]), held(cards[1], kSets[k]), 2);
    MgGameEvent::BisangChanged.Emit(this, v);
}

bool MgGameContext::_checkSseul() {
    if (_turn / 2 == 9) return false;
    if (_usedPiles != 0) return false;
    _stealPees(1);
    _refreshScores();
    return true;
}

bool MgGameContext::_checkChongtong() {
    if (const int month = _fullMonthInMyHand(); month >= 0) {
        MgGameEvent::ChooseChongtong.Emit(this, month * 4);
        return true;
    }
    for (const auto& pile : _badaks) {
        // Four cards of a month need a pile of four at least.
        if (pile.size() < 4 || pile.front() >= MgCardAttribs::NumMonthCards) continue;
        if (_monthCardsIn(pile, MgCardAttribs::Race(pile.front())) < 4) continue;
        // The whole month lies on the floor: the deal is void.
        _gameStarted = false;
        _resultType = ResultTypes::ChongTong;
        _endType = EndTypes::Void;
        ++_numNagaries;
        _nextTurn();
        return false;
    }
    return false;
}

void MgGameContext::_applyChongtongFinish() {
    _players[0].ChongtongFinished();
    _refreshScores();
    _scoreChanged();
    _gameStarted = false;
    _numNagaries = 0;
    _winPlayerIndex = 0;
    _endType = EndTypes::Chongtong;
}

int MgGameContext::_fullMonthInMyHand() const {
    // The first card, in hand order, whose month the hand holds whole.
    std::array<int, 12> perMonth{};
    const auto& hand = _players[0].Hand().Hands;
    for (int card : hand)
        if (card < MgCardAttribs::NumMonthCards) ++perMonth[MgCardAttribs::Race(card)];
    for (int card : hand)
        if (card < MgCardAttribs::NumMonthCards && perMonth[MgCardAttribs::Race(card)] == 4)
            return MgCardAttribs::Race(card);
    return -1;
}

std::uint64_t MgGameContext::_scoreKey(int seat) const {
    // Everything a seat's score is computed from. Cards only join or leave a pile between two
    // scorings, never both, so the pile sizes stand for their contents.
    const MgPlayer& p = _players[seat];
    const MgHand& h = p.Hand();
    return static_cast<std::uint64_t>(h.Gwangs.size()) |
           static_cast<std::uint64_t>(h.Mungs.size()) << 8 |
           static_cast<std::uint64_t>(h.Tees.size()) << 16 |
           static_cast<std::uint64_t>(h.Pees.size()) << 24 |
           static_cast<std::uint64_t>(p.Waves().size()) << 32 |
           static_cast<std::uint64_t>(p.NumGoes()) << 40 |
           static_cast<std::uint64_t>(p.NumBombs()) << 48 |
           static_cast<std::uint64_t>(p.IsChongtongFinished()) << 56;
}

void MgGameContext::_rescore(int seat) {
    const std::uint64_t key = _scoreKey(seat);
    if (key == _scoreKeys[seat]) return;
    _scoreKeys[seat] = key;
    _players[seat].CalculateScore();
}

void MgGameContext::_refreshScores() {
    _rescore(0);
    _rescore(1);
}

void MgGameContext::_scoreChanged() {
    if (MgGameEvent::ScoreChanged.Count() == 0) return;
    for (const auto& seat : _players) {
        const MgHand& h = seat.Hand();
        MgGameEvent::ScoreChanged.Emit(this, seat.Index(), _turn, seat.NumGwangs(), seat.NumMungs(),
                                       seat.NumTees(), static_cast<int>(h.Pees.size()),
                                       seat.NumPees(), seat.BasicScore(), seat.Score());
    }
}
