/*
 * Marks the move or answer that MgMasterHint gives for the present moment and keeps the mark there
 * until it is out of date. Ask chooses the question from the front dialog, or from the hand when
 * no dialog is up, then stores the hint, its target image and its dialog together. OnUpdate
 * refreshes the button, answers the hint key, and then either hides a stale mark or moves it with
 * its target. A null _target means that no mark is up.
 */
#include "table/MgUiHint.h"

#include <algorithm>
#include <cmath>

#include "engine/MgGameContext.h"
#include "platform/MgImage.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "progress/MgGameJournal.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogChoose2pee.h"
#include "ui/MgUiDialogChooseWave.h"
#include "ui/MgUiDialogGoStop.h"
#include "ui/MgUiDialogSelect.h"
#include "ui/MgUiSound.h"

namespace {

MgImage* imageOf(MgUiButtonScale* button) {
    return button == nullptr ? nullptr : button->Node().GetPart<MgImage>();
}

// The answer's button of a yes-or-no question: the affirmative lies on the right.
MgImage* answerOf(MgUiDialogBase& dialog, bool yes) {
    return imageOf(yes ? dialog.keyRight : dialog.keyLeft);
}

}  // namespace

void MgUiHint::OnCreate() {
    Instance = this;
    _hide();
}

void MgUiHint::OnDestroy() {
    // Another instance may have taken the place already, and must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void MgUiHint::_onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                          const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                          const std::vector<int>&) {
    // The count belongs to one game, and a mark left from the last deal would point at a card of
    // the old hand.
    _numHints = 0;
    _hide();
}

bool MgUiHint::Ask() {
    const MgGameContext* game = MgGameContext::Instance;
    if (game == nullptr) return false;
    MgMasterHint hint;
    MgImage* target = nullptr;
    MgUiDialogBase* dialog = MgUiDialogBase::FrontMost();
    if (dialog != nullptr) {
        // Only the game's own questions have an answer the master gives.
        if (dialog == goStop) {
            hint = MgMasterHint::GoStop(*game);
            target = answerOf(*dialog, hint.yes);
        } else if (dialog == chooseWave) {
            hint = MgMasterHint::Shake();
            target = answerOf(*dialog, hint.yes);
        } else if (dialog == choose2pee) {
            hint = MgMasterHint::DoublePee();
            target = answerOf(*dialog, hint.yes);
        } else if (dialog == select && select != nullptr) {
            hint = MgMasterHint::FloorCard(select->Left(), select->Right());
            // Any card other than the left one counts as the right one.
            target = hint.card == select->Left() ? select->left : select->right;
        } else {
            return false;
        }
    } else {
        hint = MgMasterHint::HandCard(*game);
        // The index must be known to be non-negative before it is used to look up the card.
        if (hint.type == MgMasterHint::Types::None || cards == nullptr || hint.card < 0)
            return false;
        target = cards->Card(hint.card).front;
    }
    // The ways to fail all lie above this point, so a refused request makes no sound, is not
    // counted and leaves a mark already shown as it was.
    if (target == nullptr) return false;
    MgUiSound::Fx(MgAudio::Types::Click);
    ++_numHints;
    if (MgGameJournal::Instance != nullptr) MgGameJournal::Instance->CountHint();
    _shown = hint;
    _target = target;
    _dialog = dialog;
    const bool onCard =
        hint.type == MgMasterHint::Types::HandCard || hint.type == MgMasterHint::Types::FloorCard;
    if (cardRing != nullptr) cardRing->SetActive(onCard);
    if (buttonRing != nullptr) buttonRing->SetActive(!onCard);
    if (mark != nullptr) mark->SetActive(true);
    // Places the mark in this same call, so it does not appear at the spot of the previous target
    // first.
    _follow();
    return true;
}

void MgUiHint::_hide() {
    _shown = {};
    _target = nullptr;
    _dialog = nullptr;
    if (mark != nullptr) mark->SetActive(false);
}

bool MgUiHint::_stillDue() const {
    if (_target == nullptr || !_target->Node().ActiveInHierarchy()) return false;
    // For a question the open dialog is the whole test; the turn and hand checks below apply to a
    // hand card only.
    if (_dialog != nullptr) return _dialog->IsOpened();
    const MgGameContext* game = MgGameContext::Instance;
    if (game == nullptr || game->State() != MgGameContext::StateTypes::MyTurn ||
        MgUiDialogBase::AnyOpen())
        return false;
    // Seat 0 is the user's. Once the marked card has left that hand, the mark has done its work.
    const auto& hand = game->Kernel().seats[0].hand;
    return hand.Find(_shown.card) >= 0;
}

// The mark sits where its target is drawn, at the target's scale: a card's ring is drawn for
// one card size and scaled to the target's, a button's for the button.
void MgUiHint::_follow() {
    if (mark == nullptr || _target == nullptr) return;
    const MgAffine world = _target->Node().WorldTransform();
    float x = 0, y = 0;
    world.Apply(0, 0, x, y);
    // The length of (a, b) stays the same when the target is rotated, so a tilted card keeps its
    // ring size: a = 0.6 and b = 0.8 give 1.
    const float scale = std::sqrt(world.a * world.a + world.b * world.b);
    const bool onCard = _shown.type == MgMasterHint::Types::HandCard ||
                        _shown.type == MgMasterHint::Types::FloorCard;
    // A target 90 wide with a ring drawn for 60 gives 1.5. A button, or a ring width left at zero,
    // gives 1 and avoids the division.
    const float ringScale = onCard && cardRingWidth > 0 ? _target->Width() / cardRingWidth : 1.0f;
    mark->SetLocalPosition({x, y, 0});
    mark->SetLocalScale({scale * ringScale, scale * ringScale, 1});
    // The offset is in the mark's own space, which is scaled by scale * ringScale, so each part is
    // divided beforehand. With height 100, scale 1.5, ringScale 2 and gap 9, up is 25 + 3 = 28,
    // drawn as 84: half the target's drawn height, 75, plus the gap of 9.
    if (tag != nullptr) {
        // The tag stands over the ring's top edge, at its own size whatever the ring's.
        const float up = _target->Height() / 2 / ringScale + tagGap / (scale * ringScale);
        tag->SetLocalPosition({0, up, 0});
        // The reciprocal cancels the mark's scale, which leaves the tag at its own size.
        tag->SetLocalScale({1 / (scale * ringScale), 1 / (scale * ringScale), 1});
    }
}

bool MgUiHint::_isQuestion(const MgUiDialogBase* dialog) const {
    // The null test has to come first: a dialog member that was not wired is null too and would
    // compare equal.
    return dialog != nullptr && dialog->IsOpened() &&
           (dialog == goStop || dialog == chooseWave || dialog == choose2pee || dialog == select);
}

void MgUiHint::_showButton() {
    if (button == nullptr) return;
    const MgUiDialogBase* front = MgUiDialogBase::FrontMost();
    const MgGameContext* game = MgGameContext::Instance;
    const bool myTurn = front == nullptr && game != nullptr &&
                        game->State() == MgGameContext::StateTypes::MyTurn &&
                        game->CurrentPlayerIndex() == 0;
    const bool question = _isQuestion(front);
    button->SetActive(front == nullptr || question);
    if (auto* image = button->GetPart<MgImage>())
        image->SetColor(myTurn || question ? colorReady : colorWaiting);
}

void MgUiHint::OnUpdate() {
    // Comes before the early returns below, since the button must follow the turn and the dialogs
    // even while no mark is up.
    _showButton();
    if (MgKeys::WentDown(MgKeyTypes::Hint)) Ask();
    if (_target == nullptr) return;
    if (!_stillDue()) {
        _hide();
        return;
    }
    _follow();
}
