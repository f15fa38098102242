/*
 * Turns a bankruptcy event into a question with one or two refill buttons and passes the answer to
 * the engine. The scene's texts are kept as formats at creation, and each event fills them with
 * its own amounts before the dialog opens.
 */
#include "ui/MgUiDialogBankruptcy.h"

#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiSound.h"

void MgUiDialogBankruptcy::OnCreate() {
    MgUiDialogBase::OnCreate();
    if (desc != nullptr) _descFormat = desc->Source();
    if (basic != nullptr) _basicFormat = basic->Source();
    if (recover != nullptr) _recoverFormat = recover->Source();
    // Kept apart from the key slots, because each event assigns keyLeft and keyRight anew.
    _basicButton = keyLeft;
    _recoverButton = keyRight;
    // Read before an event can move the button to the middle, so the two-button place can be
    // restored.
    if (_basicButton != nullptr) _basicX = _basicButton->Node().LocalPosition().x;
}

void MgUiDialogBankruptcy::_onBankruptcy(const void*, std::int64_t basicAmount,
                                         std::int64_t initAmount) {
    const std::string init = MgCatalogue::Amount(initAmount);
    // The rewarded refill pays max(initAmount, basicAmount): worth an advertisement only when
    // the lost game was dealt with more.
    const bool offered = initAmount > basicAmount;
    if (desc != nullptr) {
        // Without a descBasic the scene's own format is used, filled with the basic amount.
        if (offered)
            MgUtils::FormatTo(_scratch, _descFormat, init);
        else
            MgUtils::FormatTo(_scratch, descBasic.empty() ? _descFormat : descBasic,
                              MgCatalogue::Amount(basicAmount));
        desc->SetText(_scratch);
    }
    if (_recoverButton != nullptr) _recoverButton->Node().SetActive(offered);
    if (_basicButton != nullptr) {
        MgVec3 p = _basicButton->Node().LocalPosition();
        // With initAmount 500 and basicAmount 300 the button stands at _basicX beside the other;
        // with 300 and 300 it stands alone at 0.
        p.x = offered ? _basicX : 0.0f;
        _basicButton->Node().SetLocalPosition(p);
    }
    // The keys: alone, the basic refill answers Enter, Y and N alike.
    keyLeft = _basicButton;
    keyRight = offered ? _recoverButton : _basicButton;
    if (basic != nullptr) {
        MgUtils::FormatTo(_scratch, _basicFormat, MgCatalogue::Amount(basicAmount));
        basic->SetText(_scratch);
    }
    if (recover != nullptr) {
        MgUtils::FormatTo(_scratch, _recoverFormat, init);
        recover->SetText(_scratch);
    }
    MgUiSound::Fx(MgAudio::Types::Question);
    // Opened last: _open() focuses keyRight and moves the ring to it, so the buttons must be
    // assigned and placed first.
    _open();
}

void MgUiDialogBankruptcy::OnClickYes() {
    _answer([] { MgGameContext::Instance->ClickBankruptcy(true); });
}

void MgUiDialogBankruptcy::OnClickNo() {
    _answer([] { MgGameContext::Instance->ClickBankruptcy(false); });
}
