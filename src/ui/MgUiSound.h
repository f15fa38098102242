#pragma once

#include "stage/MgAudio.h"

// How the dialogs and overlays ask for a sound: through the scene's one sound player, and not at
// all when none lives (a view tested on its own).
namespace MgUiSound {

void Fx(MgAudio::Types type);
void Voice(MgAudio::VoiceTypes type);
// A jingle on the logo's own source (the big game's, the duel's).
void Logo(MgAudio::Types type);

}  // namespace MgUiSound
