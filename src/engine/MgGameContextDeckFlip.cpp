// Turning the deck over, capturing, immediate payments and the pees taken from the other seat.
#include <algorithm>
#include <cstdio>

#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "engine/MgPeeSteal.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"

namespace {

using T = MgCardAttribs::Types;
using D = MgConst::DisplayInfoTypes;
using W = MgConst::WindowInfoTypes;

bool isBonus(int card) {
    return MgCardAttribs::Instance->HasAttrib(card, T::Bonus);
}

const std::vector<int> kNoCards;

}  // namespace

MgGameContext::OpenTopCardInfo MgGameContext::OpenTopCard(bool bonus) {
    const MgEngineCalls::Call call(this, "OpenTopCard", bonus);
    OpenTopCardInfo info;
    const bool bonusPlay = _currentPick >= 0 && isBonus(_currentPick);

    if (bonus) {
        // After a played bonus card the seat draws the top card into its hand.
        if (_phase != Phase::InPlay || !bonusPlay || _flipDone) {
            _ignored();
            return info;
        }
        const int card = _popCard();
        if (card < 0) {
            _ignored();
            return info;
        }
        _flipDone = true;
        _currentPlayer().Hand().Add(card);
        info.CardIndex = card;
        return info;
    }

    if (_phase == Phase::Deal) {
        // Refilling the floor after the deal: nothing is captured, paid or stolen.
        if (!_bonusTaken) {
            _ignored();
            return info;
        }
        const int card = _popCard();
        if (card < 0) {
            _ignored();
            return info;
        }
        info.CardIndex = card;
        if (isBonus(card)) {
            _players[_first].Hand().AddToGet(card);
            _rescore(_first);
        } else {
            _intoBadak(card, -1);
        }
        return info;
    }

    // One month card is turned per turn; bonus cards before it are turned on top of it.
    if (_phase != Phase::InPlay || bonusPlay || _flipDone) {
        _ignored();
        return info;
    }
    const int card = _popCard();
    if (card < 0) {
        _ignored();
        return info;
    }
    info.CardIndex = card;
    MgPlayer& seat = _currentPlayer();
    const int o = _turn / 2;

    if (!isBonus(card)) _flipDone = true;
    if (isBonus(card)) {
        if (_currentTakes.empty()) {
            seat.Hand().AddToGet(card);
            _currentNumTakePees += 1;
            _rescore(seat.Index());
        } else {
            _intoBadak(card, _currentTakes.front());
            _currentTakes.push_back(card);
        }
    } else if (!_currentTakes.empty() && MgCardAttribs::Same(card, _currentTakes.front())) {
        // The flip meets the capture this turn's hand card made.
        const int pile = _intoBadak(card, -1);
        const int n = _monthCardsIn(_badaks[pile], MgCardAttribs::Race(card));
        if (n == 3) {
            if (o == 1 && seat.NumBbucks() == 1) {
                info.WValue = _pay(14);
                info.WindowInfo = W::_2bbuck;
            } else if (o == 0) {
                info.WValue = _pay(7);
                info.WindowInfo = W::_1bbuck;
            }
            seat.Bbuck(card);
            _currentTakes.clear();
            info.DisplayInfo = D::Bbuck;
        } else if (n == 4) {
            if (o == 0) {
                info.WValue = _pay(7);
                info.WindowInfo = W::_1ddadak;
            }
            _currentNumTakePees += 1;
            _mergeIntoTakes(_badaks[pile]);
            _currentSelects.clear();
            info.DisplayInfo = D::Ddadak;
        }
    } else {
        const int pile = _intoBadak(card, -1);
        const auto& cards = _badaks[pile];
        const int month = MgCardAttribs::Race(card);
        const int n = _monthCardsIn(cards, month);
        if (n == 3) {
            if (MgCardAttribs::Instance->SameAttrib(cards[0], cards[1])) {
                _addPileToTakes(pile, 1);
            } else {
                _mergeIntoTakes(cards);
                for (int other : cards)
                    if (other != card && MgCardAttribs::Same(other, card))
                        _currentSelects.push_back(other);
                _autoSelect();
            }
        } else {
            if (o != 9 && MgCardAttribs::Same(_currentPick, card)) {
                // The hand card found no match and the flip lands on it: a kiss.
                _currentNumTakePees += 1;
                if (o == 0) {
                    info.WValue = _pay(7);
                    info.WindowInfo = W::_1jjock;
                }
                info.DisplayInfo = D::Jjock;
            }
            if (n == 4) {
                if (seat.IsMyBbuck(card)) {
                    _currentNumTakePees += 2;
                    info.DisplayInfo = D::GetMyBbuck;
                } else {
                    _currentNumTakePees += 1;
                    info.DisplayInfo = D::GetBbuck;
                }
            }
            if (cards.size() > 1) _mergeIntoTakes(cards);
        }
    }
    info.NumTakes = static_cast<int>(_currentTakes.size());
    return info;
}

// Pays k times the stake from the other side to the current seat; returns what really moved,
// from the user's point of view (the paying side pays at most what it has).
std::int64_t MgGameContext::_pay(int times) {
    auto& meter = *MgMeter::Instance;
    const int sign = _currentPlayerIndex() == 0 ? 1 : -1;
    const std::int64_t before = meter.Credits();
    meter.WinCredits(sign * times * _amountScore);
    MgGameEvent::SyncCredits.Emit(this, 1.0f);
    return meter.Credits() - before;
}

const std::vector<int>& MgGameContext::TakeCards() {
    const MgEngineCalls::Call call(this, "TakeCards");
    // A choice still open would take both floor cards.
    if (_phase != Phase::InPlay || _taken || !_flipDone || !_currentSelects.empty()) {
        _ignored();
        return kNoCards;
    }
    _taken = true;
    // The capture becomes the returned list; the turn's list is emptied below anyway.
    _takes.swap(_currentTakes);

    MgPlayer& seat = _currentPlayer();
    std::uint64_t taken = 0;
    bool twice = false;
    unsigned touched = 0;
    for (int card : _takes) {
        twice = twice || ((taken >> card) & 1) != 0;
        taken |= 1ull << card;
        seat.Hand().AddToGet(card);
        if (isBonus(card)) ++_currentNumTakePees;
        if (card < MgCardAttribs::NumDeckCards && _cardPile[card] >= 0) {
            touched |= 1u << _cardPile[card];
            _cardPile[card] = -1;
        }
    }
    if (twice) {
        std::fprintf(stderr, "Check _currentTakes");
        for (int card : _takes)
            std::fprintf(stderr, " %d", card);
        std::fprintf(stderr, "\n");
    }
    // Only the piles the capture came from change; an emptied pile keeps its place.
    for (; touched != 0; touched &= touched - 1) {
        const int i = __builtin_ctz(touched);
        auto& pile = _badaks[i];
        const int front = pile.front();
        std::erase_if(pile, [taken](int card) { return ((taken >> card) & 1) != 0; });
        if (!pile.empty()) continue;
        _usedPiles &= static_cast<std::uint16_t>(~(1u << i));
        if (front < MgCardAttribs::NumMonthCards) _monthPile[MgCardAttribs::Race(front)] = -1;
    }
    if (_currentNumTakePees > 0) {
        _stealPees(_currentNumTakePees);
        _currentNumTakePees = 0;
    }
    _currentTakes.clear();
    _refreshScores();
    return _takes;
}

void MgGameContext::_stealPees(int num) {
    MgHand& victim = _nextPlayer().Hand();
    MgHand& thief = _currentPlayer().Hand();
    _takePeeIndexes(victim.Pees, num, _peePositions);
    _peeCards.clear();
    for (int position : _peePositions)
        _peeCards.push_back(victim.Pees[position]);
    for (int card : _peeCards) {
        thief.Pees.push_back(card);
        victim.Pees.erase(std::find(victim.Pees.begin(), victim.Pees.end(), card));
    }
}

void MgGameContext::_takePeeIndexes(const std::vector<int>& pees, int num,
                                    std::vector<int>& positions) const {
    MgPeeSteal::Positions(pees, num, positions);
}

int MgGameContext::TakeBadakBonusPee() {
    const MgEngineCalls::Call call(this, "TakeBadakBonusPee");
    if (_phase != Phase::Deal || _bonusTaken) {
        _ignored();
        return 0;
    }
    _bonusTaken = true;
    int taken = 0;
    for (auto& pile : _badaks) {
        if (pile.empty() || !isBonus(pile.front())) continue;
        _players[_first].Hand().AddToGet(pile.front());
        pile.clear();
        ++taken;
    }
    if (taken > 0) _indexFloor();
    if (taken > 0) _rescore(_first);
    return taken;
}
