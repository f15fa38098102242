// Playing a hand card: shakes, bombs, captures with a choice, stuck piles, bonus cards and
// placeholders, and the hand hints.
#include "engine/MgCardAttribs.h"
#include "engine/MgCardMasks.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"

namespace {

namespace M = MgCardMasks;

bool isBonus(int card) {
    return card >= 0 && card < MgCardAttribs::NumCards && (M::Bonus & M::Bit(card)) != 0;
}

}  // namespace

void MgGameContext::PickCard(int index) {
    const MgEngineCalls::Call call(this, "PickCard", index);
    const StepCheck check(*this);
    if (_phase != Phase::AwaitPick) return _ignored();
    const int seat = _currentPlayerIndex();
    const auto& hand = _kernel.seats[static_cast<std::size_t>(seat)].hand;
    if (index < 0 || index >= MgCardAttribs::NumCards || hand.Find(index) < 0) return _ignored();

    _state = StateTypes::CardMoving;
    const MgRulesKernel::Pick pick = _kernel.PickCard(index);
    if (pick.askShake || pick.showShake) {
        // The play waits for the shake answer; nothing has left the hand yet.
        _mirrorTurn();
        _waveCards.clear();
        for (int i = 0; i < hand.size; ++i)
            if (MgCardAttribs::Same(hand[i], index)) _waveCards.push_back(hand[i]);
        if (pick.askShake) {
            _waveQuestion = index;
            MgGameEvent::ChooseWave.Emit(this, index, _waveCards);
        } else {
            // The computer always shakes; its answer is recorded before the shake is shown, so
            // that a display which plays the card at once finds the question settled.
            _mirrorSeat(seat);
            MgGameEvent::ShowWave.Emit(this, index, _waveCards);
        }
        return;
    }

    _played.assign(pick.played.at.begin(), pick.played.at.begin() + pick.played.size);
    _arrivals.assign(1, index);
    _mirrorHand(seat);
    _mirrorFloor();
    _mirrorCaptures(seat, _arrivals);
    _mirrorTurn();
    _mirrorSeat(seat);

    _waveQuestion = -1;
    _phase = Phase::InPlay;
    _flipDone = false;
    _taken = false;
    _sseulChecked = false;
    MgGameEvent::PickCard.Emit(this, _played, pick.bonus, pick.skip, pick.display);
}

void MgGameContext::Wave(int index, bool result) {
    const MgEngineCalls::Call call(this, "Wave", index, result);
    const StepCheck check(*this);
    if (_phase != Phase::AwaitPick || _waveQuestion < 0 ||
        !MgCardAttribs::Same(index, _waveQuestion))
        return _ignored();
    const auto& seat = _kernel.seats[static_cast<std::size_t>(_currentPlayerIndex())];
    if (((seat.wavesConfirmed >> (index / 4)) & 1) != 0) return _ignored();
    _waveQuestion = -1;
    _wave(index, result);
}

void MgGameContext::_wave(int index, bool result) {
    const int seat = _currentPlayerIndex();
    // The answer is recorded before the shake is shown, so that a display which plays the card
    // at once finds the question settled.
    _kernel.Wave(index, result);
    _mirrorSeat(seat);
    if (!result) return;
    _waveCards.clear();
    const auto& hand = _kernel.seats[static_cast<std::size_t>(seat)].hand;
    for (int i = 0; i < hand.size; ++i)
        if (MgCardAttribs::Same(hand[i], index)) _waveCards.push_back(hand[i]);
    MgGameEvent::ShowWave.Emit(this, index, _waveCards);
}

bool MgGameContext::CheckSelect() {
    const MgEngineCalls::Call call(this, "CheckSelect");
    const auto& selects = _kernel.currentSelects;
    if (selects.size < 2) return false;
    MgGameEvent::SelectCard.Emit(this, selects[0], selects[1]);
    return true;
}

void MgGameContext::SelectCard(int index) {
    const MgEngineCalls::Call call(this, "SelectCard", index);
    const StepCheck check(*this);
    const auto& selects = _kernel.currentSelects;
    if (_phase != Phase::InPlay || selects.size < 2 || (index != selects[0] && index != selects[1]))
        return _ignored();
    _kernel.SelectCard(index);
    _mirrorTurn();
}

int MgGameContext::PickInfo(int index) const {
    const auto& seat = _kernel.seats[0];
    if (index < 0 || index >= seat.hand.size) return -1;
    const int card = seat.hand[index];
    if (isBonus(card)) return -1;
    // A placeholder belongs to no month: it counts nothing anywhere and gets no hint.
    if (card >= MgCardAttribs::NumMonthCards) return -1;

    const int month = card / 4;
    const M::Mask cards = M::Month(month);
    const int h = M::Count(seat.handMask & cards);
    int g = 0;
    for (const auto& s : _kernel.seats)
        g += M::Count((s.gwangs | s.mungs | s.tees | s.pees) & cards);
    const int pile = _kernel.monthPile[static_cast<std::size_t>(month)];
    const int f = pile < 0 ? 0 : _kernel.badaks[static_cast<std::size_t>(pile)].size;

    if (h == 2 && f >= 2) return 2;
    if (h == 3) return f >= 1 ? 2 : 3;
    if (h >= 4 && f == 0) return 3;
    if ((h <= 1 || h >= 4) && f >= 3) return 1;
    if (f >= 1) return g == 0 ? 0 : 1;
    if (g >= 1 && h == 2) return 1;
    return -1;
}

bool MgGameContext::_bonusPlay() const {
    return isBonus(_kernel.currentPick);
}

void MgGameContext::_startTurn() {
    _phase = Phase::AwaitPick;
    _waveQuestion = -1;
    _taken = false;
    _sseulChecked = false;
    _flipDone = false;
}
