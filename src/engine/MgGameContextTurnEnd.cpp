// Closing a turn: rescoring, the double-pee and go/stop decisions, the checks around a turn
// (alarms, sweep, chongtong) and the ways a game ends.
#include <algorithm>

#include "engine/MgCardMasks.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"

namespace {

namespace M = MgCardMasks;
using Next = MgRulesKernel::Next;

// The three-card combinations of the alarm vector, in its order after the brights.
constexpr std::array<M::Mask, 4> kSets = {
    M::Godori,
    M::Chungdan,
    M::Hongdan,
    M::Chodan,
};

static_assert(kSets[0] == (M::Bit(4) | M::Bit(12) | M::Bit(29)));
static_assert(kSets[1] == (M::Bit(21) | M::Bit(33) | M::Bit(37)));
static_assert(kSets[2] == (M::Bit(1) | M::Bit(5) | M::Bit(9)));
static_assert(kSets[3] == (M::Bit(13) | M::Bit(17) | M::Bit(25)));

}  // namespace

void MgGameContext::StateFinished(StateTypes current) {
    const MgEngineCalls::Call call(this, "StateFinished", current);
    const StepCheck check(*this);
    if (current == StateTypes::NewGame) {
        if (_phase != Phase::Deal) {
            // After a void deal or a chongtong finish during the deal the game is already
            // over; the report still comes and has nothing left to start.
            const EndTypes end = _kernel.endType;
            const bool endedInDeal = _phase == Phase::Idle && _kernel.turn == 0 &&
                                     (end == EndTypes::Void || end == EndTypes::Chongtong);
            if (!endedInDeal) _ignored();
            return;
        }
        _startTurn();
        const int seat = _currentPlayerIndex();
        if (seat == 0) _state = StateTypes::MyTurn;
        MgGameEvent::TurnStarted.Emit(this, seat, _kernel.turn);
    }
    _refreshScores();
}

void MgGameContext::ShowState() {
    const MgEngineCalls::Call call(this, "ShowState");
    if (!_kernel.gameStarted) return _ignored();
    MgGameEvent::SyncCredits.Emit(this, 0.0f);
    _refreshScores();
    _scoreChanged();
    _emitIcons();
    _checkBisang();
    MgGameEvent::SyncAllCards.Emit(this);
    if (_state == StateTypes::MyTurn) MgGameEvent::TurnStarted.Emit(this, 0, _kernel.turn);
}

void MgGameContext::TurnReturned() {
    const MgEngineCalls::Call call(this, "TurnReturned");
    const StepCheck check(*this);
    if (_phase != Phase::InPlay || !_bonusPlay() || !_taken) return _ignored();
    _startTurn();
    const int seat = _currentPlayerIndex();
    // The state is set before the event, so that a seat that plays at once finds it current.
    if (seat == 0) _state = StateTypes::MyTurn;
    MgGameEvent::TurnStarted.Emit(this, seat, _kernel.turn);
    _refreshScores();
    _scoreChanged();
}

void MgGameContext::CheckBisang() {
    const MgEngineCalls::Call call(this, "CheckBisang");
    _checkBisang();
}

bool MgGameContext::CheckSseul() {
    const MgEngineCalls::Call call(this, "CheckSseul");
    const StepCheck check(*this);
    _lastSweep = false;
    if (_phase != Phase::InPlay || !_taken || _sseulChecked) {
        _ignored();
        return false;
    }
    _sseulChecked = true;
    if (!_kernel.CheckSseul()) return false;
    _lastSweep = true;
    _arrivals.clear();
    _mirrorCaptures(0, _arrivals);
    _mirrorCaptures(1, _arrivals);
    _mirrorScores();
    return true;
}

const MgPaytableSet& MgGameContext::CurrentPaytable() {
    const MgEngineCalls::Call call(this, "CurrentPaytable");
    const auto& seat = _kernel.seats[static_cast<std::size_t>(_currentPlayerIndex())];
    _paytable = MgPaytableSet::FromBits(seat.displays);
    return _paytable;
}

void MgGameContext::TurnFinished() {
    const MgEngineCalls::Call call(this, "TurnFinished");
    const StepCheck check(*this);
    if (_phase != Phase::InPlay || !_taken || _bonusPlay()) return _ignored();
    _phase = Phase::Closing;
    _turnFinished();
}

void MgGameContext::Mung2Pee(bool b) {
    const MgEngineCalls::Call call(this, "Mung2Pee", b);
    const StepCheck check(*this);
    if (_phase != Phase::Closing || !_awaitMung2Pee) return _ignored();
    _awaitMung2Pee = false;
    _kernel.ConfirmMung2Pee(b);
    _arrivals.clear();
    _mirrorCaptures(0, _arrivals);
    _mirrorSeat(0);
    MgGameEvent::SyncAllCards.Emit(this);
    _turnFinished();
}

void MgGameContext::Go() {
    const MgEngineCalls::Call call(this, "Go");
    const StepCheck check(*this);
    if (_phase != Phase::Closing || !_awaitGoStop) return _ignored();
    _awaitGoStop = false;
    _kernel.Go();
    _go();
}

void MgGameContext::Stop() {
    const MgEngineCalls::Call call(this, "Stop");
    const StepCheck check(*this);
    if (_phase != Phase::Closing || !_awaitGoStop) return _ignored();
    _awaitGoStop = false;
    _kernel.Stop();
    _stop();
}

void MgGameContext::GoOrStopFinished() {
    const MgEngineCalls::Call call(this, "GoOrStopFinished");
    const StepCheck check(*this);
    if (_phase != Phase::Closing || !_awaitGoStopFinished) return _ignored();
    _awaitGoStopFinished = false;
    _refreshScores();
    _scoreChanged();
    _nextTurn();
}

bool MgGameContext::CheckChongtong() {
    const MgEngineCalls::Call call(this, "CheckChongtong");
    const StepCheck check(*this);
    if (_phase != Phase::Deal || _chongtongChecked) {
        _ignored();
        return false;
    }
    _chongtongChecked = true;
    const int seat = _currentPlayerIndex();
    if (const int card = _kernel.CheckChongtong(); card >= 0) {
        MgGameEvent::ChooseChongtong.Emit(this, card);
        return true;
    }
    if (!_kernel.gameStarted) {
        // The whole month lies on the floor: the deal is void.
        _emitIcons();
        _announceEnd(seat);
    }
    return false;
}

void MgGameContext::ChongtongFinish() {
    const MgEngineCalls::Call call(this, "ChongtongFinish");
    const StepCheck check(*this);
    if (!_kernel.gameStarted || !_kernel.CanFinishChongtong()) return _ignored();
    // The dialog may be answered while the computer's first turn is being shown; the game then
    // ends when that turn is over, so that no turn is cut in half.
    const bool turnInPlay = _phase == Phase::InPlay || _phase == Phase::Closing ||
                            (_phase == Phase::AwaitPick && _currentPlayerIndex() != 0);
    if (turnInPlay) {
        _kernel.chongtongPending = true;
        return;
    }
    _kernel.ApplyChongtongFinish();
    _mirrorScores();
    _scoreChanged();
    _nextTurn();
}

void MgGameContext::_turnFinished() {
    for (;;) {
        _kernel.BeginTurnEnd();
        _mirrorScores();
        _scoreChanged();
        const auto step = _kernel.CheckMung2Pee();
        if (step == MgRulesKernel::Mung2PeeStep::None) break;
        if (step == MgRulesKernel::Mung2PeeStep::Ask) {
            _awaitMung2Pee = true;
            MgGameEvent::SelectMung2Pee.Emit(this, _kernel.seats[0].numGoes);
            return;
        }
        // The computer counted the animal as a double pee; the turn's end starts over.
        const int seat = _currentPlayerIndex();
        _arrivals.clear();
        _mirrorCaptures(seat, _arrivals);
        _mirrorSeat(seat);
        MgGameEvent::SyncAllCards.Emit(this);
    }

    const Next next = _kernel.CheckGoStop();
    if (next == Next::AskGoStop) {
        const auto& seat = _kernel.seats[0];
        const std::int64_t comCredits = MgMeter::Instance->ComCredits();
        const std::int64_t expect =
            std::min(comCredits, _stake(seat.score.finalScore, _scoreFactor(0)));
        _awaitGoStop = true;
        MgGameEvent::SelectGoStop.Emit(this, seat.numGoes, expect, expect >= comCredits);
        return;
    }
    if (next == Next::GoStopShown) {
        // The computer has gone, or stopped and ended the game.
        if (_kernel.gameStarted) return _go();
        return _stop();
    }
    _kernel.CheckNagari();
    if (const int pay = _kernel.TakePay(); pay != 0) _payUser(pay);
    _nextTurn();
}

void MgGameContext::_go() {
    const int seat = _currentPlayerIndex();
    _mirrorSeat(seat);
    _awaitGoStopFinished = true;
    MgGameEvent::DisplayInfoGoStop.Emit(this,
                                        _kernel.seats[static_cast<std::size_t>(seat)].numGoes);
}

void MgGameContext::_stop() {
    // The game is over before the display is told, so that a display that reports back at once
    // ends it rather than playing on.
    _awaitGoStopFinished = true;
    MgGameEvent::DisplayInfoGoStop.Emit(this, 0);
}

void MgGameContext::_emitIcons() {
    const auto& p0 = _kernel.seats[0];
    const auto& p1 = _kernel.seats[1];
    MgGameEvent::UpdateIcons.Emit(this, p0.numGoes, static_cast<int>(p0.bbucks.size), p0.NumWaves(),
                                  p1.numGoes, static_cast<int>(p1.bbucks.size), p1.NumWaves());
}

void MgGameContext::_nextTurn() {
    _emitIcons();
    // The seat whose turn ends the game names the result; the kernel hands the next game's
    // first turn to the winner as it ends.
    const int seat = _currentPlayerIndex();
    const bool pending = _kernel.chongtongPending;
    const Next next = _kernel.GoOrStopFinished();
    const bool chongtong = _kernel.endType == EndTypes::Chongtong;
    if (pending && chongtong) {
        _mirrorScores();
        _scoreChanged();
    }
    if (next == Next::TurnStarted) {
        _startTurn();
        const int current = _currentPlayerIndex();
        if (current == 0) _state = StateTypes::MyTurn;
        MgGameEvent::TurnStarted.Emit(this, current, _kernel.turn);
        return;
    }
    _announceEnd(chongtong ? 0 : seat);
}

void MgGameContext::_announceEnd(int ender) {
    _phase = Phase::Idle;
    // A game that ends in the user's turn (a chongtong finish) must not leave the hand open.
    _state = StateTypes::CardMoving;
    MgGameEvent::Result.Emit(this, ResultType(), _kernel.winPlayerIndex,
                             _players[static_cast<std::size_t>(ender)], _kernel.numNagaries);
    _settle();
}

MgGameContext::ResultTypes MgGameContext::ResultType() const {
    if (_kernel.threeBbuckResult) return ResultTypes::_3Bbuck;
    if (_kernel.voidResult) return ResultTypes::ChongTong;
    return ResultTypes::None;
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
    const auto& s0 = _kernel.seats[0];
    const auto& s1 = _kernel.seats[1];
    v[0] = decide(M::Count(s0.gwangs), M::Count(s1.gwangs), 4);
    for (std::size_t k = 0; k < kSets.size(); ++k)
        v[k + 1] = decide(M::Count((s0.mungs | s0.tees) & kSets[k]),
                          M::Count((s1.mungs | s1.tees) & kSets[k]), 2);
    MgGameEvent::BisangChanged.Emit(this, v);
}

void MgGameContext::_refreshScores() {
    _kernel.RefreshScores();
    _mirrorScores();
}

void MgGameContext::_scoreChanged() {
    if (MgGameEvent::ScoreChanged.Count() == 0) return;
    for (int i = 0; i < 2; ++i) {
        const auto& seat = _kernel.seats[static_cast<std::size_t>(i)];
        const MgKernelScore& s = seat.score;
        MgGameEvent::ScoreChanged.Emit(this, i, _kernel.turn, s.numGwangs, s.numMungs, s.numTees,
                                       M::Count(seat.pees), s.numPees, s.basicScore, s.score);
    }
}
