#include "ui/MgUiDialogChooseChongtong.h"

#include "engine/MgGameContext.h"
#include "ui/MgUiCardImages.h"
#include "ui/MgUiSound.h"

void MgUiDialogChooseChongtong::_onChooseChongtong(const void*, int cardIndex) {
    // The four cards of the month, from an array: a question asked in the deal allocates nothing.
    const int faces[] = {cardIndex, cardIndex + 1, cardIndex + 2, cardIndex + 3};
    MgUiShowCardFaces(cards, sprites, faces);
    MgUiSound::Fx(MgAudio::Types::Question);
    _open();
}

void MgUiDialogChooseChongtong::OnClickYes() {
    _answer([] {});
}

void MgUiDialogChooseChongtong::OnClickNo() {
    _answer([] { MgGameContext::Instance->ChongtongFinish(); });
}
