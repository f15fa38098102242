/*
 * Puts the go or stop question on screen when SelectGoStop arrives and passes the answer to
 * MgGameContext. The formats read once in OnCreate are filled anew for each question through the
 * shared _scratch.
 */
#include "ui/MgUiDialogGoStop.h"

#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "platform/MgAnimation.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgUtilsWait.h"
#include "ui/MgUiSound.h"

void MgUiDialogGoStop::OnCreate() {
    MgUiDialogBase::OnCreate();
    // Kept here because each question writes its filled-in text to the same object.
    if (desc != nullptr) _descFormat = desc->Source();
    if (textGoButton != nullptr) _goFormat = textGoButton->Source();
}

void MgUiDialogGoStop::_onSelectGoStop(const void*, int numGoes, std::int64_t expect,
                                       bool bankruptcy_) {
    // The question.
    MgUiSound::Fx(MgAudio::Types::Question);
    // The go that pressing would declare.
    if (textGoButton != nullptr) {
        // With 2 goes declared the button names go 3.
        MgUtils::FormatTo(_scratch, _goFormat, numGoes + 1);
        textGoButton->SetText(_scratch);
    }
    // What stopping now wins.
    if (desc != nullptr) {
        MgUtils::FormatTo(_scratch, _descFormat, MgCatalogue::Amount(expect));
        desc->SetText(_scratch);
    }
    // 4., 5. The warning badge, brought in a moment later when stopping breaks the computer.
    StopSequence(_badgeHandle);
    if (bankruptcy != nullptr) bankruptcy->SetLocalScale({0, 0, 0});
    _open();
    if (bankruptcy_) _badgeHandle = StartSequence(_showBadge());
}

MgSequence MgUiDialogGoStop::_showBadge() {
    co_await MgUtils::WaitForSeconds(BadgeDelay);
    if (bankruptcy == nullptr) co_return;
    if (auto* anim = bankruptcy->GetPart<MgAnimation>()) anim->Play();
}

void MgUiDialogGoStop::OnClickYes() {
    _answer([] { MgGameContext::Instance->Go(); });
}

void MgUiDialogGoStop::OnClickNo() {
    _answer([] { MgGameContext::Instance->Stop(); });
}
