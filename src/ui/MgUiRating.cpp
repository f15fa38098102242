/*
 * Publishes the page through Instance and closes it with a click sound; a close request while
 * _opened is false does nothing, not even the sound.
 */
#include "ui/MgUiRating.h"

#include "ui/MgUiSound.h"

void MgUiRating::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
}

void MgUiRating::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    MgUiDialogInputState::OnDestroy();
}

void MgUiRating::OnClickClose() {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
}
