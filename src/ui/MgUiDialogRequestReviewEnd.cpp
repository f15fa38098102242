/*
 * Opens one frame after Open is called, and either answer ends by emitting RequestNewGame.
 */
#include "ui/MgUiDialogRequestReviewEnd.h"

#include "events/MgGameEvent.h"
#include "platform/MgUtilsWait.h"
#include "progress/MgMeter.h"
#include "progress/MgRecovery.h"
#include "services/MgStorePage.h"
#include "ui/MgUiSound.h"

void MgUiDialogRequestReviewEnd::Open() {
    // A second Open before that frame replaces the first, so the question sounds once.
    StopSequence(_openHandle);
    _openHandle = StartSequence(_nextFrameOpen());
}

MgSequence MgUiDialogRequestReviewEnd::_nextFrameOpen() {
    co_await MgUtils::WaitForNextFrame();
    MgUiSound::Fx(MgAudio::Types::Question);
    _open();
}

void MgUiDialogRequestReviewEnd::OnClickYes() {
    _answer(
        [this] {
            // Rated before the save, so that the stored meter includes it.
            MgMeter::Instance->Rate();
            MgRecovery::Instance->Save(MgRecovery::Types::Meter);
            MgStorePage::Open();
            MgGameEvent::RequestNewGame.Emit(this);
        },
        false);
}

void MgUiDialogRequestReviewEnd::OnClickNo() {
    // A click on a closed dialog would otherwise request another game.
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
    MgGameEvent::RequestNewGame.Emit(this);
}
