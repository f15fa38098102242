#include "app/MgAutoplayKeys.h"

#include <algorithm>

#include "engine/MgGameContext.h"
#include "platform/MgAffine.h"
#include "platform/MgNode.h"
#include "platform/MgPointerRouter.h"
#include "platform/MgRect.h"
#include "services/MgUiAdPanel.h"
#include "sim/MgTablePolicy.h"
#include "subgame/MgSubGameContext.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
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
#include "ui/MgUiDialogResult.h"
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
    MgGameEvent::SubGameTurnStarted +=
        SubGameTurnStarted::Delegator::Bind<&MgAutoplayKeys::_onSubGameTurnStarted>(this);
}

MgAutoplayKeys::~MgAutoplayKeys() {
    MgGameEvent::SelectCard -= SelectCard::Delegator::Bind<&MgAutoplayKeys::_onSelectCard>(this);
    MgGameEvent::ChooseWave -= ChooseWave::Delegator::Bind<&MgAutoplayKeys::_onChooseWave>(this);
    MgGameEvent::ChooseChongtong -=
        ChooseChongtong::Delegator::Bind<&MgAutoplayKeys::_onChooseChongtong>(this);
    MgGameEvent::SubGameTurnStarted -=
        SubGameTurnStarted::Delegator::Bind<&MgAutoplayKeys::_onSubGameTurnStarted>(this);
}

void MgAutoplayKeys::_onSelectCard(const void*, int l, int r) {
    _selectL = l;
    _selectR = r;
}

std::optional<MgInputEvent> MgAutoplayKeys::NextInput(const MgGameContext& game, MgNode& root) {
    if (_release) {
        const MgInputEvent up = *_release;
        _release.reset();
        return up;
    }
    if (_tapWait > 0) --_tapWait;
    // The advertisement covers everything; it is closed as soon as it lets itself be closed.
    if (const MgUiAdPanel* panel = MgUiAdPanel::Instance; panel != nullptr && panel->IsShowing()) {
        if (!panel->CanClose() || panel->close == nullptr) return std::nullopt;
        return _tap(root, *panel->close);
    }
    if (MgUiDialogBase* dialog = MgUiDialogBase::FrontMost()) return _dialogKey(game, *dialog);
    _dialog = nullptr;
    if (MgSubGameContext::Instance->State() == MgSubGameContext::StateTypes::MyTurn)
        return _duelPick(root);
    if (game.State() != MgGameContext::StateTypes::MyTurn) return std::nullopt;
    const auto& hand = game.Player(0).Hand().Hands;
    const int card = _policy.ChooseHandCard(game);
    const auto at = std::find(hand.begin(), hand.end(), card);
    // A card the hand does not hold is played as the first one, as the headless table
    // falls back to the computer's rule.
    const int slot = at == hand.end() ? 0 : static_cast<int>(at - hand.begin());
    if (const auto digit = digitOf(slot)) return _key(*digit);
    return std::nullopt;
}

std::optional<MgInputEvent> MgAutoplayKeys::_key(MgKeyTypes key) {
    MgInputEvent e;
    e.type = MgInputEvent::Types::Key;
    e.key = key;
    return e;
}

// A tap in the middle of the first shown part of `node` that takes taps, given only where that
// part is the top-most thing under the point (nothing covers it) and not again for a while.
std::optional<MgInputEvent> MgAutoplayKeys::_tap(MgNode& root, const MgNode& node) {
    if (_tapWait > 0) return std::nullopt;
    const MgNode* target = nullptr;
    std::vector<const MgNode*> open{&node};
    while (!open.empty() && target == nullptr) {
        const MgNode* n = open.back();
        open.pop_back();
        if (!n->ActiveInHierarchy()) continue;
        if (n->HitRect() && n->HitEnabled()) target = n;
        for (std::size_t i = n->ChildCount(); i-- > 0;)
            open.push_back(&n->Child(i));
    }
    if (target == nullptr) return std::nullopt;
    const MgRect& r = *target->HitRect();
    float x = 0.0f, y = 0.0f;
    target->WorldTransform().Apply(r.x + r.width * 0.5f, r.y + r.height * 0.5f, x, y);
    const MgNode* hit = MgPointerRouter::HitNode(root, x, y);
    if (hit == nullptr || (hit != &node && !node.IsAncestorOf(*hit))) return std::nullopt;
    MgInputEvent down;
    down.type = MgInputEvent::Types::PointerDown;
    down.x = x;
    down.y = y;
    _release = down;
    _release->type = MgInputEvent::Types::PointerUp;
    _tapWait = RetypeFrames;
    return down;
}

std::optional<MgInputEvent> MgAutoplayKeys::_dialogKey(const MgGameContext& game,
                                                       MgUiDialogBase& dialog) {
    if (&dialog != _dialog || dialog.OpenCount() != _opening) {
        _dialog = &dialog;
        _opening = dialog.OpenCount();
        _typed = _answer(game, dialog);
        _next = 0;
        _waited = 0;
    }
    if (_next < _typed.size()) return _key(_typed[_next++]);
    // An answer typed while the dialog could not take it yet (still opening) is typed again.
    if (++_waited >= RetypeFrames) {
        _waited = 0;
        _next = 0;
    }
    return std::nullopt;
}

std::optional<MgInputEvent> MgAutoplayKeys::_duelPick(MgNode& root) {
    const MgSubGameContext& duel = *MgSubGameContext::Instance;
    const auto& floor = duel.Badaks();
    if (_duelCard == _duelCardDue) {
        _duelCard = _policy.ChooseDuelCard(floor);
        // A card the floor does not hold is taken as the first one.
        if (std::find(floor.begin(), floor.end(), _duelCard) == floor.end())
            _duelCard = floor.empty() ? -1 : floor.front();
    }
    const auto* cards = MgUiCardManager::Instance;
    if (_duelCard < 0 || cards == nullptr) return std::nullopt;
    return _tap(root, cards->Card(_duelCard).Node());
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
    // The result: the double-up (on the left) when the policy stakes what the game paid, as
    // the headless table asks it, whether or not the dialog offers it; else confirm, which
    // has the focus.
    if (const auto* result = dynamic_cast<MgUiDialogResult*>(&dialog)) {
        const std::int64_t stake = game.DoubleUpStake();
        if (stake > 0 && _policy.DoubleUp(game, stake) && result->keyLeft != nullptr)
            return {MgKeyTypes::Left, MgKeyTypes::Enter};
    }
    // Whatever only shows something: the affirmative answer.
    return {MgKeyTypes::Enter};
}
