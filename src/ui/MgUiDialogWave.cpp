/*
 * Shows the cards of a ShowWave event with sound and voice, then lets one sequence close the
 * dialog and pick the card.
 */
#include "ui/MgUiDialogWave.h"

#include "engine/MgGameContext.h"
#include "platform/MgUtilsWait.h"
#include "ui/MgUiCardImages.h"
#include "ui/MgUiSound.h"

void MgUiDialogWave::_onShowWave(const void*, int cardIndex, const std::vector<int>& cards_) {
    MgUiShowCardFaces(cards, sprites, cards_);
    MgUiSound::Fx(MgAudio::Types::Wave);
    MgUiSound::Voice(MgAudio::VoiceTypes::Wave);
    _open();
    StopSequence(_playHandle);
    _playHandle = StartSequence(_playSequence(cardIndex));
}

MgSequence MgUiDialogWave::_playSequence(int cardIndex) {
    co_await MgUtils::WaitForSeconds(ShowSeconds);
    _close();
    // The pick comes 0.66 + 0.05 = 0.71 seconds after the sequence starts.
    co_await MgUtils::WaitForSeconds(AfterCloseSeconds);
    MgGameContext::Instance->PickCard(cardIndex);
}
