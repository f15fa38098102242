#include "ui/MgUiTitle.h"

#include "engine/MgGameContext.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiKeyFocus.h"

void MgUiTitle::OnClick() {
    // Once: a second tap in the same frame must not ask for a second game.
    if (container != nullptr) {
        if (!container->ActiveSelf()) return;
        container->SetActive(false);
    }
    // A game taken up from the journal is shown as it stands; otherwise the first deal.
    if (MgGameContext::Instance->GameStarted()) return MgGameContext::Instance->ShowState();
    MgGameContext::Instance->NewGame();
}

void MgUiTitle::OnUpdate() {
    // A key that answers a dialog (the exit question's Enter) is not also a start: the title
    // takes keys only when no dialog was open in this frame or the one before.
    const bool free = _noDialogBefore && !MgUiDialogBase::AnyOpen();
    _noDialogBefore = !MgUiDialogBase::AnyOpen();
    if (!free || container == nullptr || !container->ActiveInHierarchy()) return;
    // Nor is the Return that presses the button under the keyboard's ring.
    if (MgUiKeyFocus::Instance != nullptr && MgUiKeyFocus::Instance->HoldsReturn()) return;
    if (MgKeys::WentDown(MgKeyTypes::Enter) || MgKeys::WentDown(MgKeyTypes::Space)) OnClick();
}
