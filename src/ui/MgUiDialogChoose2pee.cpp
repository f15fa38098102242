/*
 * Opens with the question sound when the event arrives, then hands the engine true for yes or
 * false for no, once per opening.
 */
#include "ui/MgUiDialogChoose2pee.h"

#include "engine/MgGameContext.h"
#include "ui/MgUiSound.h"

void MgUiDialogChoose2pee::_onSelectMung2Pee(const void*, int) {
    MgUiSound::Fx(MgAudio::Types::Question);
    _open();
}

void MgUiDialogChoose2pee::OnClickYes() {
    _answer([] {
        if (auto* game = MgGameContext::Instance) game->Mung2Pee(true);
    });
}

void MgUiDialogChoose2pee::OnClickNo() {
    _answer([] {
        if (auto* game = MgGameContext::Instance) game->Mung2Pee(false);
    });
}
