/*
 * Asks when the engine's event arrives and returns the choice through Mung2Pee, once per opening
 * because both buttons go through _answer.
 */
#include "ui/MgUiDialogChoose2pee.h"

#include "engine/MgGameContext.h"
#include "ui/MgUiSound.h"

void MgUiDialogChoose2pee::_onSelectMung2Pee(const void*, int) {
    MgUiSound::Fx(MgAudio::Types::Question);
    _open();
}

void MgUiDialogChoose2pee::OnClickYes() {
    _answer([] { MgGameContext::Instance->Mung2Pee(true); });
}

void MgUiDialogChoose2pee::OnClickNo() {
    _answer([] { MgGameContext::Instance->Mung2Pee(false); });
}
