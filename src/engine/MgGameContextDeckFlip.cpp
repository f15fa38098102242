// Turning the deck over, capturing, immediate payments and the pees taken from the other seat.
#include <cstdio>

#include "engine/MgCardAttribs.h"
#include "engine/MgCardMasks.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "progress/MgMeter.h"

namespace {

bool isBonus(int card) {
    return (MgCardMasks::Bonus & MgCardMasks::Bit(card)) != 0;
}

const std::vector<int> kNoCards;

}  // namespace

MgGameContext::OpenTopCardInfo MgGameContext::OpenTopCard(bool bonus) {
    const MgEngineCalls::Call call(this, "OpenTopCard", bonus);
    const StepCheck check(*this);
    _lastFlip = _openTopCard(bonus);
    return _lastFlip;
}

MgGameContext::OpenTopCardInfo MgGameContext::_openTopCard(bool bonus) {
    OpenTopCardInfo info;
    const bool bonusPlay = _bonusPlay();
    const int seat = _currentPlayerIndex();

    if (bonus) {
        // After a played bonus card the seat draws the top card into its hand.
        if (_phase != Phase::InPlay || !bonusPlay || _flipDone || NumDeckCards() == 0) {
            _ignored();
            return info;
        }
        _flipDone = true;
        info.CardIndex = _kernel.OpenTopCard(true).card;
        _mirrorHand(seat);
        return info;
    }

    if (_phase == Phase::Deal) {
        // Refilling the floor after the deal: nothing is captured, paid or stolen.
        if (!_bonusTaken || NumDeckCards() == 0) {
            _ignored();
            return info;
        }
        info.CardIndex = _kernel.RefillFlip();
        _arrivals.assign(1, info.CardIndex);
        _mirrorFloor();
        _mirrorCaptures(_kernel.first, _arrivals);
        _mirrorSeat(_kernel.first);
        return info;
    }

    // One month card is turned per turn; bonus cards before it are turned on top of it.
    if (_phase != Phase::InPlay || bonusPlay || _flipDone || NumDeckCards() == 0) {
        _ignored();
        return info;
    }
    if (!isBonus(_cards[static_cast<std::size_t>(_kernel.deckTop)])) _flipDone = true;
    const MgRulesKernel::Flip flip = _kernel.OpenTopCard(false);
    _arrivals.assign(1, flip.card);
    _mirrorFloor();
    _mirrorCaptures(seat, _arrivals);
    _mirrorTurn();
    _mirrorSeat(seat);
    info.CardIndex = flip.card;
    info.DisplayInfo = flip.display;
    info.WindowInfo = flip.window;
    if (flip.pay != 0) info.WValue = _payUser(seat == 0 ? flip.pay : -flip.pay);
    info.NumTakes = flip.numTakes;
    return info;
}

std::int64_t MgGameContext::_payUser(int stakes) {
    // The paying side pays at most what it has.
    auto& meter = *MgMeter::Instance;
    const std::int64_t before = meter.Credits();
    meter.WinCredits(stakes * _amountScore);
    MgGameEvent::SyncCredits.Emit(this, 1.0f);
    return meter.Credits() - before;
}

const std::vector<int>& MgGameContext::TakeCards() {
    const MgEngineCalls::Call call(this, "TakeCards");
    const StepCheck check(*this);
    // A choice still open would take both floor cards.
    if (_phase != Phase::InPlay || _taken || !_flipDone || _kernel.currentSelects.size != 0) {
        _ignored();
        return kNoCards;
    }
    _taken = true;
    const auto& takes = _kernel.currentTakes;
    _takes.assign(takes.at.begin(), takes.at.begin() + takes.size);
    std::uint64_t seen = 0;
    bool twice = false;
    for (int card : _takes) {
        twice = twice || ((seen >> card) & 1) != 0;
        seen |= 1ull << card;
    }
    if (twice) {
        std::fprintf(stderr, "Check _currentTakes");
        for (int card : _takes)
            std::fprintf(stderr, " %d", card);
        std::fprintf(stderr, "\n");
    }

    const int seat = _currentPlayerIndex();
    _kernel.TakeCards();
    _mirrorFloor();
    _mirrorCaptures(seat, _takes);
    _mirrorCaptures(1 - seat, _takes);
    _mirrorTurn();
    _mirrorScores();
    return _takes;
}

int MgGameContext::TakeBadakBonusPee() {
    const MgEngineCalls::Call call(this, "TakeBadakBonusPee");
    const StepCheck check(*this);
    if (_phase != Phase::Deal || _bonusTaken) {
        _ignored();
        return 0;
    }
    _bonusTaken = true;
    const int taken = _kernel.TakeBadakBonusPee();
    if (taken > 0) {
        const int first = _kernel.first;
        _arrivals.clear();
        _mirrorFloor();
        _mirrorCaptures(first, _arrivals);
        _mirrorSeat(first);
    }
    return taken;
}
