/*
 * Holds the card index of the engine's question until a button answers with it.
 */
#include "ui/MgUiDialogChooseWave.h"

#include "engine/MgGameContext.h"
#include "ui/MgUiCardImages.h"
#include "ui/MgUiSound.h"

void MgUiDialogChooseWave::_onChooseWave(const void*, int index, const std::vector<int>& cards_) {
    _cardIndex = index;
    MgUiShowCardFaces(cards, sprites, cards_);
    MgUiSound::Fx(MgAudio::Types::Question);
    _open();
}

void MgUiDialogChooseWave::OnClickYes() {
    _answer([this] { MgGameContext::Instance->Wave(_cardIndex, true); });
}

void MgUiDialogChooseWave::OnClickNo() {
    // Both calls run with the dialog marked closed; if one makes it open again, _answer keeps that
    // new opening.
    _answer([this] {
        MgGameContext& game = *MgGameContext::Instance;
        game.Wave(_cardIndex, false);
        game.PickCard(_cardIndex);
    });
}
