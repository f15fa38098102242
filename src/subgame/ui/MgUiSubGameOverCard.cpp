/*
 * Plays the uncovering of the picked card as one sequence: the cover follows its target, lets go,
 * slides, fades, and _finish() reports to the duel context. A tap stops the sequence and calls the
 * same _finish(), so the context hears of a reveal once, whichever way it ends.
 */
#include "subgame/ui/MgUiSubGameOverCard.h"

#include "platform/MgNode.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"
#include "subgame/MgSubGameContext.h"
#include "subgame/ui/MgUiDialogSubGameInfo.h"

void MgUiSubGameOverCard::OnCreate() {
    Instance = this;
    if (container != nullptr) container->SetActive(false);
}

void MgUiSubGameOverCard::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgUiSubGameOverCard::Activate(MgNode& target) {
    StopSequence(_sequence);
    // Stopping the sequence does not stop the tweens it started, and an old slide would pull the
    // cover off the new card.
    if (card != nullptr) MgTween::Kill(*card);
    _target = &target;
    // A reveal that ran to its end left the cover at opacity 0.
    if (card != nullptr) card->SetOpacity(1.0f);
    if (container != nullptr) container->SetActive(true);
    // Placed at once, so the cover is not seen where the last slide left it. It needs the target
    // set and the container active, or it returns early.
    OnEndOfFrame();
    _sequence = StartSequence(_activate());
}

// The cover lies on its card, in the card's coordinates, while it follows it.
void MgUiSubGameOverCard::OnEndOfFrame() {
    if (_target == nullptr || card == nullptr || container == nullptr || !container->ActiveSelf())
        return;
    card->SetLocalPosition(_target->LocalPosition());
    card->SetLocalScale(_target->LocalScale());
}

MgSequence MgUiSubGameOverCard::_activate() {
    co_await MgUtils::WaitForSeconds(0.8f);
    // The cover stops following and slides down.
    _target = nullptr;
    if (card != nullptr) {
        const MgVec3 p = card->LocalPosition();
        MgTween::Move(*card, {p.x, p.y - 140.0f, p.z}, 1.0f).SetEase(MgEase::InCubic);
    }
    // The slide takes 1.0 of these 1.5 seconds. With the 0.8 before and the 0.5 after, an
    // untouched reveal lasts 2.8 seconds.
    co_await MgUtils::WaitForSeconds(1.5f);
    // Further down, fading.
    if (card != nullptr) {
        const MgVec3 p = card->LocalPosition();
        MgTween::Move(*card, {p.x, p.y - 200.0f, p.z}, 0.5f).SetEase(MgEase::InCubic);
        MgTween::Fade(*card, 0.0f, 0.5f).SetEase(MgEase::InCubic);
    }
    co_await MgUtils::WaitForSeconds(0.5f);
    _finish();
}

void MgUiSubGameOverCard::OnClick() {
    if (auto* info = MgUiDialogSubGameInfo::Instance) info->Close();
    // With no reveal running, _finish() would report a card a second time.
    if (!_sequence.IsRunning()) return;
    StopSequence(_sequence);
    _finish();
}

void MgUiSubGameOverCard::_finish() {
    _target = nullptr;
    if (card != nullptr) MgTween::Kill(*card);
    if (container != nullptr) container->SetActive(false);
    MgSubGameContext::Instance->PickCardOpenFinished();
}
