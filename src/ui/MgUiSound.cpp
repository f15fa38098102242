/*
 * Each call goes to the matching method of the living audio player, and is dropped when there is
 * none.
 */
#include "ui/MgUiSound.h"

namespace MgUiSound {

void Fx(MgAudio::Types type) {
    if (auto* audio = MgAudio::Instance) audio->PlayFx(type);
}

void Voice(MgAudio::VoiceTypes type) {
    if (auto* audio = MgAudio::Instance) audio->PlayVoice(type);
}

void Logo(MgAudio::Types type) {
    if (auto* audio = MgAudio::Instance) audio->PlayLogo(type);
}

}  // namespace MgUiSound
