/*
 * Plays the click sound and opens the table of hands if its dialog exists.
 */
#include "subgame/ui/MgUiSubGameButtons.h"

#include "subgame/ui/MgUiDialogSubGamePaytable.h"
#include "ui/MgUiSound.h"

void MgUiSubGameButtons::OnClickPaytable() {
    MgUiSound::Fx(MgAudio::Types::Click);
    if (auto* dialog = MgUiDialogSubGamePaytable::Instance) dialog->Open();
}
