// Playing a hand card: shakes, bombs, captures with a choice, stuck piles, bonus cards and
// placeholders, the hand hints and the floor placement.
#include <algorithm>

#include "core/MgRandom.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"

namespace {

using T = MgCardAttribs::Types;
using D = MgConst::DisplayInfoTypes;

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void eraseFirst(std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

}  // namespace

void MgGameContext::PickCard(int index) {
    const MgEngineCalls::Call call(this, "PickCard", index);
    if (_phase != Phase::AwaitPick) return _ignored();
    MgPlayer& seat = _currentPlayer();
    auto& hand = seat.Hand().Hands;
    if (!contains(hand, index)) return _ignored();
    const auto& attribs = *MgCardAttribs::Instance;

    _state = StateTypes::CardMoving;
    _currentTakes.clear();
    _currentSelects.clear();
    _currentNumTakePees = 0;
    _currentPick = index;
    _played.assign(1, index);
    const bool bonus = attribs.HasAttrib(index, T::Bonus);
    const bool skip = attribs.HasAttrib(index, T::Skip);
    D display = D::None;

    if (bonus) {
        seat.Hand().AddToGet(index);
        _currentNumTakePees = 1;
    } else if (!skip) {
        const int month = MgCardAttribs::Race(index);
        _handMonth.clear();
        // Hand cards are never negative and the played card is a month card, so the month is
        // the card index over four, and the cards past the months fall past month 11.
        for (int card : hand)
            if ((card >> 2) == month) _handMonth.push_back(card);
        const int m = static_cast<int>(_handMonth.size());
        const int monthPile = _pileOfMonth(month);
        const int f = monthPile < 0 ? 0 : _monthCardsIn(_badaks[monthPile], month);

        if (m >= 3 && f == 0) {
            if (!seat.IsWaveConfirmed(index)) {
                // The play waits for the shake answer; nothing has left the hand yet.
                if (seat.Index() == 1) {
                    _wave(index, true);
                } else {
                    _waveQuestion = index;
                    _waveCards = _handMonth;
                    MgGameEvent::ChooseWave.Emit(this, index, _waveCards);
                }
                return;
            }
            _intoBadak(index, -1);
        } else if ((m == 3 && f == 1) || (m == 2 && f == 2)) {
            for (int card : _handMonth) {
                _intoBadak(card, -1);
                if (card != index) _played.push_back(card);
            }
            _mergeIntoTakes(_badaks[monthPile]);
            seat.Bomb();
            _currentNumTakePees = 1;
            display = D::Bomb;
        } else {
            const int pile = _intoBadak(index, -1);
            const auto& cards = _badaks[pile];
            const int j = _monthCardsIn(cards, month);
            if (j == 2) {
                _mergeIntoTakes(cards);
            } else if (j == 3) {
                if (attribs.SameAttrib(cards[0], cards[1])) {
                    // Two floor cards of one kind: which one is taken makes no difference.
                    _addPileToTakes(pile, 1);
                } else {
                    _mergeIntoTakes(cards);
                    for (int card : cards)
                        if (card != index && MgCardAttribs::Same(card, index))
                            _currentSelects.push_back(card);
                    _autoSelect();
                }
            } else if (j == 4) {
                if (seat.IsMyBbuck(index)) {
                    _currentNumTakePees += 2;
                    display = D::GetMyBbuck;
                } else {
                    _currentNumTakePees += 1;
                    display = D::GetBbuck;
                }
                _mergeIntoTakes(cards);
            }
        }
    }

    seat.Hand().RemoveFromHand(_played);
    for (std::size_t extra = 1; extra < _played.size(); ++extra)
        seat.Hand().Add(_currentSkipCardIndex++);

    _rescore(seat.Index());
    _waveQuestion = -1;
    _phase = Phase::InPlay;
    _flipDone = false;
    _taken = false;
    _sseulChecked = false;
    MgGameEvent::PickCard.Emit(this, _played, bonus, skip, display);
}

void MgGameContext::Wave(int index, bool result) {
    const MgEngineCalls::Call call(this, "Wave", index, result);
    if (_phase != Phase::AwaitPick || _waveQuestion < 0 ||
        !MgCardAttribs::Same(index, _waveQuestion) || _currentPlayer().IsWaveConfirmed(index))
        return _ignored();
    _waveQuestion = -1;
    _wave(index, result);
}

void MgGameContext::_wave(int index, bool result) {
    MgPlayer& seat = _currentPlayer();
    // The answer is recorded before the shake is shown, so that a display which plays the card
    // at once finds the question settled.
    seat.Wave(index, result);
    if (!result) return;
    _rescore(seat.Index());
    _waveCards.clear();
    for (int card : seat.Hand().Hands)
        if (MgCardAttribs::Same(card, index)) _waveCards.push_back(card);
    MgGameEvent::ShowWave.Emit(this, index, _waveCards);
}

bool MgGameContext::CheckSelect() {
    const MgEngineCalls::Call call(this, "CheckSelect");
    if (_currentSelects.size() < 2) return false;
    MgGameEvent::SelectCard.Emit(this, _currentSelects[0], _currentSelects[1]);
    return true;
}

void MgGameContext::SelectCard(int index) {
    const MgEngineCalls::Call call(this, "SelectCard", index);
    if (_phase != Phase::InPlay || _currentSelects.size() < 2 ||
        (index != _currentSelects[0] && index != _currentSelects[1]))
        return _ignored();
    eraseFirst(_currentTakes,
               index == _currentSelects[0] ? _currentSelects[1] : _currentSelects[0]);
    _currentSelects.erase(_currentSelects.begin(), _currentSelects.begin() + 2);
}

int MgGameContext::PickInfo(int index) const {
    const auto& hand = _players[0].Hand().Hands;
    if (index < 0 || index >= static_cast<int>(hand.size())) return -1;
    const int card = hand[index];
    if (MgCardAttribs::Instance->HasAttrib(card, T::Bonus)) return -1;

    const int month = MgCardAttribs::Race(card);
    const int h = _monthCardsIn(hand, month);
    int g = 0;
    for (const auto& seat : _players) {
        const MgHand& cards = seat.Hand();
        g += _monthCardsIn(cards.Gwangs, month) + _monthCardsIn(cards.Mungs, month) +
             _monthCardsIn(cards.Tees, month) + _monthCardsIn(cards.Pees, month);
    }
    const int pile = card < MgCardAttribs::NumMonthCards ? _pileOfMonth(month) : -1;
    const int f = pile < 0 ? 0 : static_cast<int>(_badaks[pile].size());

    if (h == 2 && f >= 2) return 2;
    if (h == 3) return f >= 1 ? 2 : 3;
    if (h >= 4 && f == 0) return 3;
    if ((h <= 1 || h >= 4) && f >= 3) return 1;
    if (f >= 1) return g == 0 ? 0 : 1;
    if (g >= 1 && h == 2) return 1;
    return -1;
}

void MgGameContext::_autoSelect() {
    // The month-11 double pee is always the better card.
    if (contains(_currentSelects, 41)) {
        for (int plain : {42, 43}) {
            if (!contains(_currentSelects, plain)) continue;
            eraseFirst(_currentTakes, plain);
            eraseFirst(_currentSelects, 41);
            eraseFirst(_currentSelects, plain);
            break;
        }
    }
    if (_currentPlayerIndex() == 0) return;
    while (_currentSelects.size() > 1) {
        const int r = MgRandom::Range(0, 2);
        eraseFirst(_currentTakes, _currentSelects[r]);
        _currentSelects.erase(_currentSelects.begin(), _currentSelects.begin() + 2);
    }
}

int MgGameContext::_intoBadak(int index, int targetCardIndex) {
    int pile = -1;
    if (targetCardIndex >= 0 && targetCardIndex < MgCardAttribs::NumMonthCards)
        pile = _monthPile[MgCardAttribs::Race(targetCardIndex)];
    if (pile < 0 && index < MgCardAttribs::NumMonthCards)
        pile = _monthPile[MgCardAttribs::Race(index)];
    // Twelve piles always hold every month and the bonus cards, so an empty one is left.
    if (pile < 0) pile = __builtin_ctz(~static_cast<unsigned>(_usedPiles));
    _putOnPile(pile, index);
    return pile;
}

void MgGameContext::_putOnPile(int pile, int card) {
    _badaks[pile].push_back(card);
    _cardPile[card] = static_cast<std::int8_t>(pile);
    if (_badaks[pile].size() == 1) {
        _usedPiles |= static_cast<std::uint16_t>(1u << pile);
        if (card < MgCardAttribs::NumMonthCards)
            _monthPile[MgCardAttribs::Race(card)] = static_cast<std::int8_t>(pile);
    }
}

void MgGameContext::_indexFloor() {
    _monthPile.fill(-1);
    _cardPile.fill(-1);
    _usedPiles = 0;
    for (int i = 0; i < static_cast<int>(_badaks.size()); ++i) {
        const auto& pile = _badaks[i];
        if (pile.empty()) continue;
        _usedPiles |= static_cast<std::uint16_t>(1u << i);
        if (pile.front() < MgCardAttribs::NumMonthCards)
            _monthPile[MgCardAttribs::Race(pile.front())] = static_cast<std::int8_t>(i);
        for (int card : pile)
            if (card < MgCardAttribs::NumDeckCards) _cardPile[card] = static_cast<std::int8_t>(i);
    }
}

int MgGameContext::_pileOfMonth(int month) const {
    return month < 12 ? _monthPile[month] : -1;
}

void MgGameContext::_addPileToTakes(int pile, int from) {
    const auto& cards = _badaks[pile];
    for (std::size_t i = static_cast<std::size_t>(from); i < cards.size(); ++i)
        if (!contains(_currentTakes, cards[i])) _currentTakes.push_back(cards[i]);
}

void MgGameContext::_mergeIntoTakes(const std::vector<int>& pile) {
    // Every card index is below 64, so one word holds the set.
    std::uint64_t held = 0;
    for (int card : _currentTakes)
        held |= 1ull << card;
    for (int card : pile) {
        if (((held >> card) & 1) != 0) continue;
        held |= 1ull << card;
        _currentTakes.push_back(card);
    }
}

void MgGameContext::_startTurn() {
    _phase = Phase::AwaitPick;
    _waveQuestion = -1;
    _taken = false;
    _sseulChecked = false;
    _flipDone = false;
}
