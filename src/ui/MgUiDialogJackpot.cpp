/*
 * Opens on DialogJackpot with a notification sound and hands the answer to ClickJackpot, true for
 * yes and false for no.
 */
#include "ui/MgUiDialogJackpot.h"

#include "engine/MgGameContext.h"
#include "ui/MgUiSound.h"

void MgUiDialogJackpot::_onDialogJackpot(const void*) {
    MgUiSound::Fx(MgAudio::Types::Notification);
    _open();
}

void MgUiDialogJackpot::OnClickYes() {
    _answer([] { MgGameContext::Instance->ClickJackpot(true); });
}

void MgUiDialogJackpot::OnClickNo() {
    _answer([] { MgGameContext::Instance->ClickJackpot(false); });
}
