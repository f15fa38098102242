#include "table/MgAutoplayKeys.h"

#include <algorithm>

#include "engine/MgGameContext.h"
#include "sim/MgTablePolicy.h"
#include "table/MgUiHandKeys.h"
#include "ui/MgUiDialogBankruptcy.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiDialogChoose2pee.h"
#include "ui/MgUiDialogChooseChongtong.h"
#include "ui/MgUiDialogChooseWave.h"
#include "ui/MgUiDialogGoStop.h"
#include "ui/MgUiDialogJackpot.h"
#include "ui/MgUiDialogRequestReview0.h"
#include "ui/MgUiDialogRequestReviewEnd.h"
#include "ui/MgUiDialogSelect.h"

namespace {

MgKeyTypes yesNo(bool yes) {
    return yes ? MgKeyTypes::Yes : MgKeyTypes::No;
}

// The digit key that plays hand slot `slot` (the first slot is 1, the tenth 0).
std::optional<MgKeyTypes> digitOf(int slot) {
    for (int digit = 0; digit <= 9; ++digit)
        if (MgUiHandKeys::SlotOfDigit(digit) == slot)
            return static_cast<MgKeyTypes>(static_cast<int>(MgKeyTypes::Digit0) + digit);
    return std::nullopt;
}

}  // namespace

MgAutoplayKeys::MgAutoplayKeys(MgTablePolicy& policy) : _policy(policy) {
    MgGameEvent::SelectCard += SelectCard::Delegator::Bind<&MgAutoplayKeys::_onSelectCard>(this);
    MgGameEvent::ChooseWave += ChooseWave::Delegator::Bind<&MgAutoplayKeys::_onChooseWave>(this);
    MgGameEvent::ChooseChongtong +=
        ChooseChongtong::Delegator::Bind<&MgAutoplayKeys::_onChooseChongtong>(this);
}

MgAutoplayKeys::~MgAutoplayKeys() {
    MgGameEvent::SelectCard -= SelectCard::Delegator::Bind<&MgAutoplayKeys::_onSelectCard>(this);
    MgGameEvent::ChooseWave -= ChooseWave::Delegator::Bind<&MgAutoplayKeys::_onChooseWave>(this);
    MgGameEvent::ChooseChongtong -=
        ChooseChongtong::Delegator::Bind<&MgAutoplayKeys::_onChooseChongtong>(this);
}

void MgAutoplayKeys::_onSelectCard(const void*, int l, int r) {
    _selectL = l;
    _selectR = r;
}

std::optional<MgKeyTypes> MgAutoplayKeys::NextKey(const MgGameContext& game) {
    MgUiDialogBase* dialog = MgUiDialogBase::FrontMost();
    if (dialog == nullptr) {
        _dialog = nullptr;
        if (game.State() != MgGameContext::StateTypes::MyTurn) return std::nullopt;
        const auto& hand = game.Player(0).Hand().Hands;
        const int card = _policy.ChooseHandCard(game);
        const auto at = std::find(hand.begin(), hand.end(), card);
        // A card the hand does not hold is played as the first one, as the headless table
        // falls back to the computer's rule.
        const int slot = at == hand.end() ? 0 : static_cast<int>(at - hand.begin());
        return digitOf(slot);
    }
    if (dialog != _dialog || dialog->OpenCount() != _opening) {
        _dialog = dialog;
        _opening = dialog->OpenCount();
        _typed = _answer(game, *dialog);
        _next = 0;
        _waited = 0;
    }
    if (_next < _typed.size()) return _typed[_next++];
    // An answer typed while the dialog could not take it yet (still opening) is typed again.
    if (++_waited >= RetypeFrames) {
        _waited = 0;
        _next = 0;
    }
    return std::nullopt;
}

std::vector<MgKeyTypes> MgAutoplayKeys::_answer(const MgGameContext& game, MgUiDialogBase& dialog) {
    if (dynamic_cast<MgUiDialogChooseWave*>(&dialog) != nullptr)
        return {yesNo(_policy.Shake(game, _waveCard))};
    // The chongtong question's yes plays on; its no ends the game with the chongtong.
    if (dynamic_cast<MgUiDialogChooseChongtong*>(&dialog) != nullptr)
        return {yesNo(!_policy.FinishChongtong(game, _chongtongCard))};
    if (dynamic_cast<MgUiDialogChoose2pee*>(&dialog) != nullptr)
        return {yesNo(_policy.Mung2Pee(game))};
    if (dynamic_cast<MgUiDialogGoStop*>(&dialog) != nullptr)
        return {_policy.Go(game, game.Player(0).NumGoes(), 0, false) ? MgKeyTypes::Go
                                                                     : MgKeyTypes::Stop};
    if (dynamic_cast<MgUiDialogSelect*>(&dialog) != nullptr) {
        const bool left = _policy.ChooseFloorCard(game, _selectL, _selectR) == _selectL;
        return {left ? MgKeyTypes::Left : MgKeyTypes::Right, MgKeyTypes::Enter};
    }
    if (dynamic_cast<MgUiDialogJackpot*>(&dialog) != nullptr)
        return {yesNo(_policy.AcceptJackpot(game))};
    if (dynamic_cast<MgUiDialogBankruptcy*>(&dialog) != nullptr)
        return {yesNo(_policy.WatchBankruptcyAd(game))};
    if (dynamic_cast<MgUiDialogRequestReview0*>(&dialog) != nullptr ||
        dynamic_cast<MgUiDialogRequestReviewEnd*>(&dialog) != nullptr)
        return {MgKeyTypes::No};
    // The result (its confirm has the focus, the double-up is declined) and whatever only
    // shows something: the affirmative answer.
    return {MgKeyTypes::Enter};
}
