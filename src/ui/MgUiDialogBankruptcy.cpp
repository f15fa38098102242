#include "ui/MgUiDialogBankruptcy.h"

#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "platform/MgCatalogue.h"
#include "platform/MgText.h"
#include "ui/MgUiSound.h"

void MgUiDialogBankruptcy::OnCreate() {
    MgUiDialogBase::OnCreate();
    if (desc != nullptr) _descFormat = desc->Text();
    if (basic != nullptr) _basicFormat = basic->Text();
    if (recover != nullptr) _recoverFormat = recover->Text();
}

void MgUiDialogBankruptcy::_onBankruptcy(const void*, std::int64_t basicAmount,
                                         std::int64_t initAmount) {
    const std::string init = MgCatalogue::Amount(initAmount);
    if (desc != nullptr) {
        MgUtils::FormatTo(_scratch, _descFormat, init);
        desc->SetText(_scratch);
    }
    if (basic != nullptr) {
        MgUtils::FormatTo(_scratch, _basicFormat, MgCatalogue::Amount(basicAmount));
        basic->SetText(_scratch);
    }
    if (recover != nullptr) {
        MgUtils::FormatTo(_scratch, _recoverFormat, init);
        recover->SetText(_scratch);
    }
    MgUiSound::Fx(MgAudio::Types::Question);
    _open();
}

void MgUiDialogBankruptcy::OnClickYes() {
    _answer([] {
        if (auto* game = MgGameContext::Instance) game->ClickBankruptcy(true);
    });
}

void MgUiDialogBankruptcy::OnClickNo() {
    _answer([] {
        if (auto* game = MgGameContext::Instance) game->ClickBankruptcy(false);
    });
}
